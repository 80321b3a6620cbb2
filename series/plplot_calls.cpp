#include "series/plplot_calls.h"

namespace series {

PlplotCalls& plplot_calls() {
  static PlplotCalls calls;
  return calls;
}

}  // namespace series
