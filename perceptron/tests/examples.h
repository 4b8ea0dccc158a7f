// Worked examples shared by the computation's tests and the window's: random draws that give a
// known sample, and what the training on it then says of test vectors.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "training.h"

namespace perceptron {

// A feature column from its values, feature 1 first.
inline FeatCol Vec(std::initializer_list<Real> values) {
  FeatCol v;
  int32_t i = 1;
  for (Real x : values) v[i++] = x;
  return v;
}

// Two classes of one object with one feature: class 1 at x = 2, class 2 at x = -4. Training
// gives d1(x) = 2x + 1 and d2(x) = -2x - 1.
inline const std::vector<int32_t> kTwoPointsDraws = {12, 6};

struct ClassifiedExample {
  Real x;
  int32_t cls;
  const char* message;
};
inline const ClassifiedExample kTwoPointsTests[] = {
    {5, 1, "Представленный объект относится к 1-му классу."},
    {-5, 2, "Представленный объект относится к 2-му классу."},
    {-0.5, 1, "Представленный объект относится к 1-му классу."},  // both values 0
};

// Every feature -7: the same object in every class, which no training can separate.
inline const std::vector<int32_t> kInseparableDraws = {3};

}  // namespace perceptron
