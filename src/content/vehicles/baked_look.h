#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/vehicles/look.h"

namespace content::vehicles {

/// The meshes of a Panel; none for a finish that it doesn't use.
struct PanelMeshes {
  std::shared_ptr<engine::Mesh> paint, trim, chrome;
};

/// A look turned into meshes, which all vehicles of its kind share. The meshes of a piece lie around the piece's place.
class BakedLook {
 public:
  /// Around its own middle.
  struct Glass {
    engine::Vec3 place;
    std::shared_ptr<engine::Mesh> mesh;
  };
  struct Lens : Glass {
    LampKind kind;
  };
  struct Hinged {
    std::string name;
    HingedPart::Kind kind;
    engine::Vec3 hinge;
    engine::Vec3 axis;
    float openAngle;
    PanelMeshes panel;
    Glass pane;  ///< Its place is in the vehicle's space, like all others.
  };
  struct Moving {
    std::string name;
    engine::Vec3 pivot;
    PanelMeshes panel;
  };

  /// Drawn on first use and then kept.
  static const BakedLook& Of(const std::string& key, const Dimensions& size, DrawLook draw);

  PanelMeshes shell;
  PanelMeshes interior;
  std::vector<Glass> panes;
  std::vector<Lens> lamps;
  std::vector<Hinged> hinged;
  std::vector<Moving> moving;
  std::shared_ptr<engine::Mesh> steeringWheel;
  float steeringWheelTilt;
  std::vector<engine::Pose> exhausts;
  engine::Vec3 flagMount;
  engine::Vec3 airIntake;

  int PartCount(PartGroup group) const { return int(parts_[int(group)].size()); }
  /// One alternative, in the vehicle's space. Drawn on first use.
  const PanelMeshes& Part(PartGroup group, int index) const;

 private:
  BakedLook(const Dimensions& size, const Look& look);
  PanelMeshes Bake(const Panel& panel, engine::Vec3 origin = {}) const;

  engine::Bounds paintBox_;
  std::array<std::vector<DrawPart>, kPartGroupCount> parts_;
  mutable std::map<std::pair<PartGroup, int>, PanelMeshes> drawnParts_;
};

}  // namespace content::vehicles
