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

// What a power kernel's scalar handler gives for one element, and its code: 0, 18 for a pole or
// 19 out of the domain.
struct Finished {
  float value;
  int code;
};

// The handlers, each by its own steps.
Finished divisionHandler(float x);  // of the reciprocals
Finished squareRootHandler(float x);
Finished inverseSquareRootHandler(float x);
Finished cubeRootHandler(float x);
Finished inverseCubeRootHandler(float x);
Finished power2o3Handler(float x);
Finished power3o2Handler(float x);  // the scalar path of x^(3/2) that all flavours share
Finished powerHandler(float x, float y);

// The vector formulas alone, for any x, though the kernels keep them to the lanes they serve. A
// flavour is 0 for LA, 1 for HA and 2 for EP; the estimates are this processor's.
float reciprocalFormula(int flavour, float x);
float squareRootFormula(int flavour, float x);
float inverseSquareRootFormula(int flavour, float x);
float power3o2Formula(int flavour, float x);
float cubeRootFormula(float x);
float inverseCubeRootFormula(float x);
float power2o3Formula(float x);
// `range` is what the general path's last test of a lane looks at: Q_hi of LA, w of EP, t of HA.
float powerFormula(int flavour, float x, float y, double* range);

// The general path of the LA power kernel, handler included.
float powerLA(float x, float y);

// The kernels of the EP flavour that use no estimate, and the scalar path of x^(3/2), for any x.
float powerEP(float x, float y);
float cubeRootEP(float x);
float inverseCubeRootEP(float x);
float power2o3EP(float x);
float power3o2Scalar(float x);

// The kernels that start from the processor's estimates, in the sequences of their flavours.
float reciprocal(int flavour, float x);
float squareRoot(int flavour, float x);
float inverseSquareRoot(int flavour, float x);
float power3o2(int flavour, float x);
float powerHA(float x, float y);

}  // namespace kax::test::gamma
