#pragma once
// TBin: one column of a distribution, a percentage range or one explicit position,
// with the matches sorted into it. The matches are a MatchList: after a search, a view
// of the search's match table shared by every copy of the bin; GetMatch builds each
// match by value. A change to a bin's matches never shows in a copy of it.

#include "core/search/match_list.h"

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
    // Copies are made with CopyTo.
    TBin(const TBin &) = delete;
    TBin &operator=(const TBin &) = delete;
    TBin(TBin &&) noexcept = default;
    TBin &operator=(TBin &&) noexcept = default;

    TBinType BinType = btPrecentage;
    int ValFrom = -1;   // percentage bins and position bins
    int ValTo = -1;     // percentage bins only

    int Count() const { return int(FMatches.size()); }
    // A match holds what TMatch::CopyTo copies (its OriOrder is 0). Throws
    // std::out_of_range outside 0 .. Count() - 1, as do SetMatch and DeleteMatch.
    TMatch GetMatch(int index) const { return FMatches.at(index); }
    void AddMatch(const TMatch &match) { FMatches.append(match); }
    void SetMatch(int index, const TMatch &match) { FMatches.replace(index, match); }
    void DeleteMatch(int index) { FMatches.erase(index); }
    void ClearMatches() { FMatches.clear(); }
    const MatchList &Matches() const { return FMatches; }
    void SetMatches(MatchList matches) { FMatches = std::move(matches); }

    // Gives the target BinType, ValFrom, ValTo and the matches of this bin, in order
    // (shared until either bin's matches change).
    void CopyTo(TBin &bin) const;

    // Replaces the element's attributes and children: BinType, ValFrom, ValTo, then one
    // child M per match.
    void ToXml(XmlElement &element) const;
    // Reads BinType, ValFrom, ValTo (default 0) and appends one match per child element
    // of any name, without emptying the list first. Throws ConversionError or XmlError
    // (see TMatch::FromXml); the matches read before the error stay in the bin.
    void FromXml(const XmlElement &element);

private:
    MatchList FMatches;
};
