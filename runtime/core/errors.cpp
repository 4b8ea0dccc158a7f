/*
 * Finishes raised texts for the error box and turns kept failures back into exceptions.
 */
#include "core/errors.h"

namespace rt {

std::string ErrorBoxText(const std::string& raised) {
  // Unsigned, so bytes of non-ASCII letters count as above '.' too.
  if (!raised.empty() && static_cast<unsigned char>(raised.back()) > '.') return raised + ".";
  return raised;
}

void Raise(const Failure& failure) {
  if (failure.kind == Failure::Kind::Conversion) throw ConvertError(failure.text);
  throw FloatError(failure.text);
}

}  // namespace rt
