// Gamma correction one sample at a time, written apart from the library.
#pragma once

namespace kax::test::gamma {

// Sample s of 0..top.
int correctInteger(bool forward, int s, int top);

struct FloatRule {
  bool forward;
  bool normalisesInDouble;
  bool skipsZeroMinimum;  // neither subtracts nor adds a vMin of 0
};

// In the current rounding mode.
float correctFloat(FloatRule rule, float s, float vMin, float vMax);

// The general path of the LA power kernel.
float powerLA(float x, float y);

}  // namespace kax::test::gamma
