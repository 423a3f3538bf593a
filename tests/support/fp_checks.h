// Checks of the floating-point environment, as properties a test can fail on.
#pragma once

#include <gtest/gtest.h>

#include "numtext/fp_environment.h"

// The control settings of the run, and no invalid-operation, division-by-zero or
// overflow flag pending: masked as they are, such a flag is the trace of an error
// nobody raised. Inexact and underflow pass silently, as they do in the program.
::testing::AssertionResult FloatingPointEnvironmentIsSound();

// Control settings and pending flags exactly as in the registers given.
::testing::AssertionResult FloatingPointEnvironmentIs(const TFloatingPointRegisters& expected);
