/*
 * Holds the one SiteState that the site manager's parts read and write as siteState.
 */
#include "site/SiteState.h"

SiteState siteState;
