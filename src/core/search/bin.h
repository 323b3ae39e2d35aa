#pragma once
// TBin: one column of a distribution, a percentage range or one explicit position,
// with the matches sorted into it. The bin owns its matches and holds them by value;
// references returned by GetMatch stay valid until the bin's list changes.

#include "core/search/match.h"

#include <algorithm>
#include <vector>

class XmlElement;

// The numbers are the values stored in XML.
enum TBinType {
    btPrecentage = 0,   // Percent in ValFrom..ValTo, both included
    btPosFromBegin = 1, // position ValFrom counted from the unit's beginning (1 = first)
    btPosFromEnd = 2,   // position ValFrom counted from the unit's end (1 = last)
    btOther = 3,        // what fits no other bin of its set
};

class TBin {
public:
    TBin() = default;
    TBin(TBinType binType, int valFrom, int valTo) : BinType(binType), ValFrom(valFrom), ValTo(valTo) {}
    // Copies are made with CopyTo, which copies only what a match's CopyTo copies.
    TBin(const TBin &) = delete;
    TBin &operator=(const TBin &) = delete;
    TBin(TBin &&) noexcept = default;
    TBin &operator=(TBin &&) noexcept = default;

    TBinType BinType = btPrecentage;
    int ValFrom = -1;   // percentage bins and position bins
    int ValTo = -1;     // percentage bins only

    int Count() const { return int(FMatches.size()); }
    TMatch &GetMatch(int index) { return FMatches.at(size_t(index)); }
    const TMatch &GetMatch(int index) const { return FMatches.at(size_t(index)); }
    void AddMatch(TMatch match) { FMatches.push_back(std::move(match)); }
    void DeleteMatch(int index) { FMatches.erase(FMatches.begin() + index); }
    void ClearMatches() { FMatches.clear(); }
    // The list itself, for sorting and for removing matches by a condition.
    std::vector<TMatch> &Matches() { return FMatches; }
    const std::vector<TMatch> &Matches() const { return FMatches; }

    // Empties the target's matches, copies BinType, ValFrom, ValTo and a copy
    // (TMatch::CopyTo) of every match, in order.
    void CopyTo(TBin &bin) const;

    // Replaces the element's attributes and children: BinType, ValFrom, ValTo, then one
    // child M per match.
    void ToXml(XmlElement &element) const;
    // Reads BinType, ValFrom, ValTo (default 0) and appends one match per child element
    // of any name, without emptying the list first. Throws ConversionError or XmlError
    // (see TMatch::FromXml); the matches read before the error stay in the bin.
    void FromXml(const XmlElement &element);

private:
    std::vector<TMatch> FMatches;
};
