#pragma once
#include "testsupport/temp_folder.h"
