#pragma once

#include "standin/service/handlers/Handler.h"

namespace Zandrel::Service {

/// The keys of the book descriptions that the client holds, by edition id.
using CacheIndex = Dict<std::string, std::string>;

/// The catalogue as one player sees it. Lists go in as big book ids and come out in the player's language.
class Shelves {
public:
    explicit Shelves(const Call& call, CacheIndex cached = {}) : m_call(call), m_cached(std::move(cached)) {}

    /// Without the description when the client's own is current.
    OfficialBookRes Describe(const Edition& edition) const;
    /// Both pass over the ids that no book has.
    List<OfficialBookRes> Describe(const List<int>& bigBookIds) const;
    List<int> EditionIds(const List<int>& bigBookIds) const;
    /// `page` counts from 1.
    List<OfficialBookRes> Page(const List<int>& bigBookIds, int page, int count) const;

    /// The lobby's lists, with those that the layout leaves open filled in.
    Lobby Layout() const;
    Shared<LobbyRecommend292> Recommendations() const;
    /// Every edition that the layout names, and these, but for those that it leaves out.
    List<OfficialBookRes> DescribeLayout(List<int> alsoEditionIds = {}) const;
    /// Other books that can be read now: those that share a tag first, or simply the best liked.
    List<int> SimilarTo(const Book& book) const;
    List<int> LikedBesides(const Book& book) const;

private:
    bool IsOpen(int bigBookId) const;
    List<int> OpenBooksBy(int Book::*measure) const;
    List<LobbySchedule> Schedule() const;

    const Call& m_call;
    CacheIndex m_cached;
};

} // namespace Zandrel::Service
