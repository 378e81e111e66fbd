#pragma once

/// A component below a car that can rest while the car has stood still for a while.
class IVehicleSleepListener {
 public:
  virtual ~IVehicleSleepListener() = default;

  virtual void SleepVehicle(bool sleep) { SetIsSleeping(sleep); }
  bool IsSleeping() const { return sleeping_; }
  void SetIsSleeping(bool sleeping) { sleeping_ = sleeping; }

 private:
  bool sleeping_ = false;
};
