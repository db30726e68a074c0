// SPDX-License-Identifier: MIT
// Random parameters of recurrences, for the property tests.
#include "patterns/samplers/samplers.hpp"

#include "patterns/families/params.hpp"

#include <array>

namespace szamsor::patterns {

Sample sampleRecurrence(const Row& row, Draw& draw)
{
    RecurrenceParams typed;
    typed.kind = static_cast<RecurrenceKind>(row.variant);
    switch (typed.kind) {
    case RecurrenceKind::Sum2:
    case RecurrenceKind::Product2: {
        const bool product = typed.kind == RecurrenceKind::Product2;
        typed.start[0] = product ? draw.pick(2, 5) : draw.pick(-20, 20);
        typed.start[1] = product ? draw.pick(2, 5) : draw.nonzero(1, 20);
        return single(levelWith(row, typed), 2);
    }
    case RecurrenceKind::Sum2Plus:
        typed.start[0] = draw.pick(-20, 20);
        typed.start[1] = draw.pick(1, 20);
        typed.addend = draw.nonzero(-5, 5);
        return single(levelWith(row, typed), 3);
    case RecurrenceKind::Sum3:
        for (Int& value : typed.start) {
            value = draw.pick(1, 9);
        }
        return single(levelWith(row, typed), 3);
    case RecurrenceKind::Linear2:
        typed.start[0] = draw.pick(1, 5);
        typed.start[1] = draw.pick(6, 12);
        typed.previousFactor = draw.pick(2, 3);
        typed.beforeFactor = draw.coin() ? -1 : 2;
        return single(levelWith(row, typed), 4);
    case RecurrenceKind::Product2Plus:
    case RecurrenceKind::Product2Growing: {
        const bool growing = typed.kind == RecurrenceKind::Product2Growing;
        typed.start[0] = draw.pick(1, 3);
        typed.start[1] = draw.pick(2, 4);
        typed.addend = draw.nonzero(-3, 3);
        typed.growth = growing ? draw.nonzero(-2, 2) : 0;
        return single(levelWith(row, typed), growing ? 4 : 3);
    }
    case RecurrenceKind::SquarePlus:
        // Squaring leaves the 32-bit range within a few elements unless the
        // start and the constant are small; some of these stay bounded.
        typed.start[0] = draw.pick(-1, 2);
        typed.addend = draw.nonzero(-2, 2);
        return single(levelWith(row, typed), 2);
    case RecurrenceKind::CubePlus:
        // Cubes leave the 32-bit range within a few elements: -1 with +1, or
        // 1 with -1, keep seven of them within it (-1 0 1 2 9 730 389017001).
        typed.start[0] = draw.coin() ? 1 : -1;
        typed.addend = -typed.start[0];
        return single(levelWith(row, typed), 2);
    case RecurrenceKind::SquareBefore:
        typed.start[0] = draw.pick(1, 4);
        typed.start[1] = draw.pick(2, 6);
        return single(levelWith(row, typed), 2);
    case RecurrenceKind::Skip3:
        for (Int& value : typed.start) {
            value = draw.pick(1, 9);
        }
        return single(levelWith(row, typed), 3);
    case RecurrenceKind::ProductAll:
        // The products square from the fourth term on: a first term of ±1
        // keeps seven or eight terms within 64 bits.
        typed.start[0] = draw.coin() ? 1 : -1;
        typed.start[1] = draw.pick(2, 3);
        return single(levelWith(row, typed), 2);
    case RecurrenceKind::SumAll:
    case RecurrenceKind::SumAllPlus: {
        const bool plus = typed.kind == RecurrenceKind::SumAllPlus;
        typed.start[0] = draw.pick(1, 9);
        typed.start[1] = draw.pick(1, 9);
        typed.addend = plus ? draw.nonzero(-5, 5) : 0;
        return single(levelWith(row, typed), plus ? 3 : 2);
    }
    }
    return single(levelWith(row, typed), 2);
}

} // namespace szamsor::patterns
