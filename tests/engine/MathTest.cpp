#include "engine/base/Math.h"
