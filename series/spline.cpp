#include "series/spline.h"

namespace series {

void spline_with_storage(int, std::span<const float>, std::span<float>, float&, int, int,
                         std::span<SplineBandRow>, std::span<double>) {}

}  // namespace series
