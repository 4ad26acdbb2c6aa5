#pragma once

#include "engine/assets/AssetList.h"
#include "engine/audio/Sound.h"

/// The variants of a sound, usually named by one pattern: "enemies/Brute/Hit*".
using SoundList = AssetList<Asset<Sound>>;
