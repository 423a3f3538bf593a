// Number texts: the text of an entry field to a value (parse_number_text.h),
// and a value to the text shown in the log and the total caption
// (format_number_text.h). Neither direction uses the C library's
// locale-dependent conversions; both follow the regional settings passed in.
#pragma once

#include "numtext/format_number_text.h"
#include "numtext/parse_number_text.h"
