#pragma once

#include "bake/framework/Job.h"

namespace bake::sculpt {

/// A sculpt's file laid over the kits and sculpts that it extends.
DataNode ReadDocument(Job& job, const std::string& path);

/// Lays one document over another. An entry of a section (a piece, a pose, a move) replaces its namesake whole, and
/// an empty one removes it; only paints are changed key by key.
void Overlay(DataNode& document, const DataNode& over);

} // namespace bake::sculpt
