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

// The kernels of the EP flavour that use no estimate, and the scalar path of x^(3/2) that all
// flavours share, for any x.
float powerEP(float x, float y);
float cubeRootEP(float x);
float inverseCubeRootEP(float x);
float power2o3EP(float x);
float power3o2Scalar(float x);

// The kernels that start from the processor's estimates, in the sequences of their flavours. A
// flavour is 0 for LA, 1 for HA and 2 for EP.
float reciprocal(int flavour, float x);
float squareRoot(int flavour, float x);
float inverseSquareRoot(int flavour, float x);
float power3o2(int flavour, float x);
float powerHA(float x, float y);

}  // namespace kax::test::gamma
