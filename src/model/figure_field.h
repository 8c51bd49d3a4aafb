#pragma once
// Where a figure of the return is held: an amount of the return itself
// (line 150), an amount of one savings-bond series (the interest to
// report on uncashed S44 bonds), or a flag a step decides, held as 0 or 1
// in single precision (the GST verdict). The workings and the catalogue
// of figures name every figure through one of these, so that a figure
// inside a series entry, or a flag, is named like any line.

#include <cstdint>

#include "model/tax_return.h"

namespace quill {

class FigureField {
 public:
  constexpr FigureField(double TaxReturn::*amount) : amount_(amount) {}
  constexpr FigureField(CsbSeriesEntry TaxReturn::*series, double CsbSeriesEntry::*amount)
      : series_(series), series_amount_(amount) {}
  constexpr FigureField(float TaxReturn::*flag) : flag_(flag) {}

  double of(const TaxReturn& r) const {
    if (amount_ != nullptr) return r.*amount_;
    if (flag_ != nullptr) return double(r.*flag_);
    return r.*series_.*series_amount_;
  }

  // A flag takes the value in single precision, as it is held.
  void set(TaxReturn& r, double value) const {
    if (amount_ != nullptr)
      r.*amount_ = value;
    else if (flag_ != nullptr)
      r.*flag_ = float(value);
    else
      r.*series_.*series_amount_ = value;
  }

  // Its place (byte offset) in the return, which names it on the tape.
  std::uint32_t place(const TaxReturn& r) const {
    const char* held = amount_ != nullptr ? reinterpret_cast<const char*>(&(r.*amount_))
                       : flag_ != nullptr ? reinterpret_cast<const char*>(&(r.*flag_))
                                          : reinterpret_cast<const char*>(&(r.*series_.*series_amount_));
    return static_cast<std::uint32_t>(held - reinterpret_cast<const char*>(&r));
  }

 private:
  double TaxReturn::*amount_ = nullptr;
  CsbSeriesEntry TaxReturn::*series_ = nullptr;
  double CsbSeriesEntry::*series_amount_ = nullptr;
  float TaxReturn::*flag_ = nullptr;
};

}  // namespace quill
