/*
 * Finds which shapes overlap triggers and turns the changes into enter, stay and exit reports.
 * Shapes noted as moved are scanned once per Update against the index, and the result is compared
 * with their `overlaps`. Each overlap stands in the lists of both shapes, so the two are changed
 * together.
 */
#include "engine/physics/backend/TriggerTracker.h"

#include "engine/physics/backend/Body.h"

namespace fc::physics {
namespace {

bool Contains(const std::vector<Shape*>& shapes, const Shape* shape) {
    return std::ranges::find(shapes, shape) != shapes.end();
}

Report TriggerReport(Shape& first, Shape& second, Stage stage) {
    return {.first = first.collider, .second = second.collider, .stage = stage, .trigger = true};
}

void Part(Shape& first, Shape& second, std::vector<Report>& reports) {
    std::erase(first.overlaps, &second);
    std::erase(second.overlaps, &first);
    reports.push_back(TriggerReport(first, second, Stage::Exit));
}

} // namespace

void TriggerTracker::NoteMoved(Shape& shape) {
    if (!std::exchange(shape.awaitsScan, true))
        moved.push_back(&shape);
}

void TriggerTracker::Remove(Shape& shape, std::vector<Report>& reports) {
    // Update would otherwise follow a pointer to a shape that is gone.
    if (shape.awaitsScan)
        std::erase(moved, &shape);
    // Part shortens this list by one each time, which ends the loop.
    while (!shape.overlaps.empty())
        Part(shape, *shape.overlaps.back(), reports);
}

void TriggerTracker::Update(const ShapeIndex& index, std::vector<Report>& reports) {
    ++step;
    for (Shape* shape : moved)
        Scan(*shape, index, reports);
    moved.clear();
}

void TriggerTracker::Scan(Shape& shape, const ShapeIndex& index, std::vector<Report>& reports) {
    shape.awaitsScan = false;
    // Set before the search, so the shape counts as settled itself and drops out of its own
    // results.
    shape.scannedStep = step;
    // When both sides have moved, the first to be scanned settles the pair.
    const auto settled = [this](const Shape* other) { return other->scannedStep == step; };

    // Two solids never make a trigger pair, so solids are sought only when this shape is a
    // trigger.
    index.Near(shape.bounds, {.layers = shape.collidingLayers, .solids = shape.trigger, .triggers = true}, touching);
    std::erase_if(touching, [&](const Shape* other) {
        const bool bothScenery = !shape.body->owner && !other->body->owner;
        return settled(other) || other->body == shape.body || bothScenery || !Overlap(shape.Placed(), other->Placed());
    });

    // A copy, because Part erases from `shape.overlaps` during the loop below.
    ended = shape.overlaps;
    std::erase_if(ended, [&](const Shape* other) { return settled(other) || Contains(touching, other); });
    for (Shape* other : ended)
        Part(shape, *other, reports);

    for (Shape* other : touching) {
        const bool known = Contains(shape.overlaps, other);
        if (!known) {
            shape.overlaps.push_back(other);
            other->overlaps.push_back(&shape);
        }
        reports.push_back(TriggerReport(shape, *other, known ? Stage::Stay : Stage::Enter));
    }
}

} // namespace fc::physics
