/*
 * Turns a window's id into its place in twips through a fixed table, which placeFor reads by way
 * of placementOf.
 */
#include "core/placement.h"

#include "core/programstate.h"

#include <array>

namespace gridcraft {

namespace {

// clang-format off
constexpr std::array<Placement, 7> Table{{
    //  window              large layout     small layout    offset from container
    {WindowId::MainMenu,  {1000, 1000},    {-25, -15},     false},
    {WindowId::Display,   {0, 600},        {-15, -15},     false},
    {WindowId::FileInfo,  {1200, 2000},    {1200, 1200},   true},
    {WindowId::HelpAll,   {2400, 1600},    {1300, 600},    true},
    {WindowId::Licence,   {3200, 2500},    {2100, 1450},   true},
    {WindowId::AllYesNo,  {4500, 3000},    {3500, 2000},   true},
    {WindowId::AMsgbox,   {4650, 3000},    {3600, 2000},   true},
}};
// clang-format on

}  // namespace

std::optional<Placement> placementOf(WindowId id) {
    for (const Placement& p : Table)
        if (p.window == id) return p;
    return std::nullopt;
}

std::optional<QPoint> placeFor(WindowId id, int layoutHeight, QPoint containerTopLeft) {
    const auto p = placementOf(id);
    // MDIContainer and Shapes have no row, so the caller gets no place for them.
    if (!p) return std::nullopt;
    const QPoint offset = isLargeLayout(layoutHeight) ? p->large : p->small;
    // At LayoutHeight 8670 with the container at (60, 345), FileInfo goes to (1260, 2345) while
    // Display stays at (0, 600).
    return p->fromContainer ? containerTopLeft + offset : offset;
}

}  // namespace gridcraft
