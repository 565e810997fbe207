// The document framework's array of named attribute values.
#pragma once

#include "datautils/variantproperties.h"

/// An object array of wxVariant owned by value: each element is copied in,
/// carries its name and is deleted with the array. Projects and documents
/// fill one with their attributes and read attributes back from one.
typedef wxVariantArray dvVariantArray;
