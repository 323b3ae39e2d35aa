/*
 * Checks that PackedColumn behaves like a plain vector of qint64 while taking less memory. Most
 * tests write values with set, read them back with at and compare whole vectors, which compares
 * the sizes too. Fixed cases cover value widths, block edges, gaps, truncation and shifted
 * appends; a long random run then mixes the writes and truncations against a model vector.
 */
#include "core/search/packed_column.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

namespace {

// Max minus Min does not fit in a qint64, so a block holding both tests the widest possible
// spread.
constexpr qint64 Min = std::numeric_limits<qint64>::min();
constexpr qint64 Max = std::numeric_limits<qint64>::max();

std::vector<qint64> valuesOf(const PackedColumn &column)
{
    std::vector<qint64> values;
    for (qsizetype i = 0; i < column.size(); ++i)
        values.push_back(column.at(i));
    return values;
}

// Each index equals the current size, so this takes the append path; an empty vector gives an
// empty column.
PackedColumn columnOf(const std::vector<qint64> &values)
{
    PackedColumn column;
    for (size_t i = 0; i < values.size(); ++i)
        column.set(qsizetype(i), values[i]);
    return column;
}

} // namespace

TEST(PackedColumn, GivesBackEveryValueItWasGiven)
{
    // The rows change what a block must hold after values are already in it. In the widening row,
    // 200 fits one byte, 70000 needs three, 5000000000 passes 32 bits and -1 falls below the
    // earlier minimum.
    const struct {
        const char *name;
        std::vector<qint64> values;
    } rows[] = {
        {"one value", {42}},
        {"equal values", {7, 7, 7, 7}},
        {"zeros then a value", {0, 0, 0, 300}},
        {"a value then zeros", {300, 0, 0, 0}},
        {"widening step by step", {1, 200, 70000, 5000000000LL, -1}},
        {"negative values", {-5, -300, -70000, 12}},
        {"the ends of the range", {Max, Min, 0, Max, Min}},
        {"the same extremes", {Min, Min}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(valuesOf(columnOf(row.values)), row.values);
    }
}

TEST(PackedColumn, ValuesAcrossBlocksKeepTheirOwnWidths)
{
    std::vector<qint64> values;
    // Large and small values alternate within each block, and the last 5 values leave a block
    // partly filled.
    for (qint64 i = 0; i < 3 * PackedColumn::BlockValues + 5; ++i)
        values.push_back(i % 3 == 0 ? 1000000 + i : i / 7);
    values[size_t(PackedColumn::BlockValues) + 1] = Min;  // one wide block
    EXPECT_EQ(valuesOf(columnOf(values)), values);
}

// Values never written read 0, also where values lay before a truncation.
TEST(PackedColumn, UnwrittenAndTruncatedValuesReadZero)
{
    PackedColumn column;
    // Writing index 2 of an empty column makes its size 3, with 0 and 1 as the gap.
    column.set(2, 9);
    EXPECT_EQ(valuesOf(column), (std::vector<qint64>{0, 0, 9}));

    column.set(5, 11);
    column.set(6, 12);
    // Drops indexes 4 to 6, and with them 11 and 12. Reading index 5, now past the end, gives 0,
    // and growing to index 7 must not bring the old values back.
    column.truncate(4);
    EXPECT_EQ(column.size(), 4);
    EXPECT_EQ(column.at(5), 0);
    column.set(7, 13);
    EXPECT_EQ(valuesOf(column), (std::vector<qint64>{0, 0, 9, 0, 0, 0, 0, 13}));

    column.set(1, 4);  // rewriting inside
    EXPECT_EQ(column.at(1), 4);
}

TEST(PackedColumn, SmallAndConstantValuesTakeLittleMemory)
{
    const qsizetype count = 10 * PackedColumn::BlockValues;
    PackedColumn smallValues;
    PackedColumn sameLargeValue;
    PackedColumn zeros;
    for (qsizetype i = 0; i < count; ++i) {
        // Each value needs 30 bits, but they differ by at most 199, so one byte each suffices if a
        // block stores differences. The extra 1024 bytes allow for bookkeeping.
        smallValues.set(i, 1000000000 + i % 200);
        sameLargeValue.set(i, 5000000000LL);
        zeros.set(i, 0);
    }
    EXPECT_LE(smallValues.memoryBytes(), count + 1024) << "one byte a value";
    EXPECT_LE(sameLargeValue.memoryBytes(), 1024);
    EXPECT_EQ(zeros.memoryBytes(), 0);
    EXPECT_EQ(zeros.size(), count);
}

TEST(PackedColumn, AppendsAnotherColumnRaisedByAShift)
{
    std::vector<qint64> second;
    for (qint64 i = 0; i < PackedColumn::BlockValues + 10; ++i)
        second.push_back(i < 3 ? 0 : i % 5 == 0 ? 0 : 3 * i);
    const PackedColumn secondColumn = columnOf(second);
    PackedColumn zerosOnly;
    zerosOnly.set(2 * PackedColumn::BlockValues + 1, 0);  // no block: every value reads 0
    const std::vector<qint64> wide = {-(qint64(1) << 40), qint64(1) << 40, 0, 7};
    const PackedColumn wideColumn = columnOf(wide);
    const struct {
        const char *name;
        std::vector<qint64> first;
        const PackedColumn &appended;
        std::vector<qint64> appendedValues;
    } rows[] = {
        {"onto an empty column", {}, secondColumn, second},
        {"onto values", {7, 8}, secondColumn, second},
        {"a column of zeros without blocks", {Max}, zerosOnly, std::vector<qint64>(size_t(zerosOnly.size()), 0)},
        // The block being filled must be encoded anew for the wider values.
        {"onto a block of one value", std::vector<qint64>(100, 5), secondColumn, second},
        {"values that take eight bytes", {1, 2, 3}, wideColumn, wide},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        PackedColumn column = columnOf(row.first);
        // The shift applies to the appended values, not to those already there: {7, 8} is followed
        // by 1000, 1000, 1000, 1009.
        column.appendShifted(row.appended, 1000);
        std::vector<qint64> expected = row.first;
        for (const qint64 value : row.appendedValues)
            expected.push_back(value + 1000);
        EXPECT_EQ(valuesOf(column), expected);
    }
}

// Writes, rewrites and truncations anywhere, against a plain vector: the block being
// appended to is held apart until it fills, and every path into and out of it must
// give back what a plain column would.
TEST(PackedColumn, AnySequenceOfWritesAndTruncationsReadsAsAPlainColumn)
{
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937_64 random(20270102);
    PackedColumn column;
    std::vector<qint64> model;
    const auto write = [&](qsizetype index, qint64 value) {
        column.set(index, value);
        // Growing the model with zeros mirrors the column's rule for gaps.
        if (size_t(index) >= model.size())
            model.resize(size_t(index) + 1, 0);
        model[size_t(index)] = value;
    };
    for (int step = 0; step < 20000; ++step) {
        const qsizetype size = column.size();
        const int kind = int(random() % 100);
        // 15 of the 100 kinds take a full 64-bit value, negative ones included; the rest stay
        // below 300, so narrow and wide blocks both occur.
        const qint64 value = kind % 7 == 0 ? qint64(random()) : qint64(random() % 300);
        if (kind < 80) {
            write(size, value);  // appended
        } else if (kind < 92 && size > 0) {
            // An empty column has nothing to rewrite, so these kinds then fall through to the gap
            // branch.
            write(qsizetype(random() % quint64(size)), value);  // rewritten
        } else if (kind < 96) {
            write(size + qsizetype(random() % 5000), value);  // past a gap
        } else if (size > 0) {
            // Kept is below size, so at least one value goes, and 0 empties the column.
            const qsizetype kept = qsizetype(random() % quint64(size));
            column.truncate(kept);
            model.resize(size_t(kept));
        }
    }
    ASSERT_EQ(column.size(), qsizetype(model.size()));
    EXPECT_EQ(valuesOf(column), model);
    PackedColumn appended;
    appended.set(0, 5);
    appended.appendShifted(column, 3);
    std::vector<qint64> expected{5};
    for (const qint64 v : model)
        expected.push_back(qint64(quint64(v) + 3));
    EXPECT_EQ(valuesOf(appended), expected);
    const PackedColumn moved = std::move(appended);
    EXPECT_EQ(valuesOf(moved), expected);
    // The standard promises little about moved-from objects in general; this column must be left
    // empty and still readable.
    EXPECT_EQ(appended.size(), 0);
    EXPECT_EQ(appended.at(0), 0);
}
