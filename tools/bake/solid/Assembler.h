#pragma once

#include "bake/solid/Paint.h"
#include "bake/solid/Surface.h"

#include <deque>

namespace bake::solid {

/// Works through the shapes of one model's recipe. The faces it returns point at paints that it holds.
class Assembler {
public:
    /// `recipes` is the whole file, with everything it includes merged in.
    explicit Assembler(const DataNode& recipes) : _recipes(recipes) {}

    /// Builds a model or a part. `scope` holds the parameters it was given.
    Surface Build(const DataNode& part, Scope& scope, const Paint& paint = {});

private:
    Surface BuildList(const Value& shapes, const Scope& scope, const Paint& paint);
    Surface BuildEntry(const DataNode& entry, const Scope& scope, const Paint& paint);
    Surface BuildCopy(const DataNode& entry, Scope& scope, const Paint& inherited);
    Surface BuildPart(const Value& entry, const Scope& scope, const Paint& paint);
    Surface BuildPrimitive(const Value& entry, const Scope& scope, const Paint& paint);
    void Coat(Surface& piece, const Paint& paint, const Paint& edgePaint, RandomGenerator& chance);
    void Stain(Surface& surface, const DataNode& stain, const Scope& scope);

    const DataNode& _recipes;
    std::deque<Paint> _paints;
    int _nextGroup = 0;
    int _depth = 0;
};

} // namespace bake::solid
