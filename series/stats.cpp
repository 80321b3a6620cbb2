#include "series/stats.h"

namespace series {

void mnsd(std::span<const float>, float&, float&) {}
void mfs(std::span<float>, float&, float&, float&, float&, float&, float&) {}
void qcksrt(std::span<float>) {}
void pearsn(std::span<const float>, std::span<const float>, float&, float&, float&) {}
void blank(std::string& text) { text.assign(text.size(), ' '); }

}  // namespace series
