#pragma once

/// `worded` is the lettering on the tyre's wall.
enum class WheelPart { tire, rim, worded, cover };
enum class WheelLocation { front, rear, both };
enum class WheelSizeType { width, radius, rimRarius };
