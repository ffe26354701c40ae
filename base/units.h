// The mathematical constants and the unit factors that several parts of the engine share: one
// definition each. A conversion that one place alone uses, with a precision of its own, stays there.
#pragma once

constexpr double kPi = 3.141592653589793;
constexpr double kRadToDeg = 180.0 / kPi;
constexpr double kDegToRad = kPi / 180.0;

constexpr double kPoundsPerKip = 1000.0;
constexpr double kInchesPerFoot = 12.0;
constexpr double kSquareInchesPerSquareFoot = 144.0;
constexpr double kCubicInchesPerCubicFoot = 1728.0;
constexpr double kMetresPerInch = 0.0254;
constexpr double kLbPerInPerKNPerM = 5.710146660845636;  // 1 kN/m in lb/in
