#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/time.h"

namespace engine {

template <class T>
class ResourceRequest;

/// Things that content registers under a name and the game asks for by that name: templates, settings, tables. Each is
/// made on first use and then shared until the runtime ends.
class Resources {
 public:
  Resources() = delete;

  /// `make` returns a T, or a shared pointer to one.
  template <class T, class Maker>
  static void Register(std::string name, Maker make) {  // NOLINT(performance-unnecessary-value-param): it is moved.
    Add(std::move(name), typeid(T), [make]() -> std::shared_ptr<void> {
      if constexpr (std::is_convertible_v<decltype(make()), std::shared_ptr<T>>) {
        return std::shared_ptr<T>(make());
      } else {
        return std::make_shared<T>(make());
      }
    });
  }

  /// None, and a line in the log, when nothing of that name and type is registered.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& name) {
    return std::static_pointer_cast<T>(Find(name, typeid(T)));
  }
  template <class T>
  static ResourceRequest<T> LoadAsync(std::string name) {
    return ResourceRequest<T>(std::move(name));
  }

 private:
  static void Add(std::string name, const std::type_info& type, std::function<std::shared_ptr<void>()> make);
  static std::shared_ptr<void> Find(const std::string& name, const std::type_info& type);
};

/// A load that keeps out of the frame that asked for it.
template <class T>
class ResourceRequest {
 public:
  explicit ResourceRequest(std::string name) : name_(std::move(name)) {}

  bool IsDone() const { return Time::Frame() > askedInFrame_; }
  std::shared_ptr<T> Result() const { return Resources::Load<T>(name_); }

 private:
  std::string name_;
  int askedInFrame_ = Time::Frame();
};

}  // namespace engine
