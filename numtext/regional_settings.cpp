/*
 * Builds fixed settings without querying any locale.
 */
#include "numtext/regional_settings.h"

// The mark cannot be empty: parsing reads mark[0].
TRegionalSettings DefaultRegionalSettings() { return {".", "", "", 0, 0}; }
