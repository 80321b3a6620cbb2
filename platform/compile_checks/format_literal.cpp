// Compiled by the tests, never built into a program: say() given the literal
// FORMAT_LITERAL. A literal that is a format compiles; one that is not, or
// that could write without end, must stop the compiler.
#include "platform/text_out.h"

void say_the_literal() { platform::say(FORMAT_LITERAL, {1, 2}); }
