#pragma once

namespace bake {

class Job;

/// Bakes the score "music/Menu.abc" into "music/Menu.ogg", a seamless loop as loud as all the others.
void BakeMusic(Job& job);

} // namespace bake
