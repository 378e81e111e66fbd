#pragma once

/// The switch of an object's on-screen marker.
class IObjectIndicatorEnabler {
 public:
  /// True hides the marker.
  virtual void EnableIndicator(bool hide) = 0;

 protected:
  ~IObjectIndicatorEnabler() = default;
};

/// Something that is handed the T it should drive.
template <class T>
class ISearchable {
 public:
  virtual void SetTargetType(T& target) = 0;

 protected:
  ~ISearchable() = default;
};
