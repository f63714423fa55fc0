#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A group of players, by the country they registered in and the layer that the service put them in.
struct Segment {
    /// In a row's countries or layers, it stands for those that have no row of their own.
    static constexpr std::string_view Default = "default";

    /// That of the player who is signed in.
    static Segment OfPlayer();

    std::string country;
    std::string layer;
};

/// A row for the countries and layers that it lists, apart by commas.
struct ConfigSegmentRow : ConfigRowAutoParse {
    /// Looks for parts of the two cells, so a row for "A10" serves "A1" too.
    bool Mentions(std::string_view userCountry, std::string_view userLayer) const;

    std::string country;
    std::string label;
    FIELDS(ConfigSegmentRow, country, label)
};

/// Offers by segment.
template <class T>
class ConfigSegmentList : public TConfigList<T> {
public:
    /// The first row that mentions both, else the first for the default country that mentions the layer. A player
    /// without a layer gets none.
    Shared<T> FindLayerConfig(std::string_view country, std::string_view userLayer) const {
        if (userLayer.empty()) return nullptr;
        const Shared<T> own = country.empty() ? nullptr : FindMentioning(country, userLayer);
        return own ? own : FindMentioning(Segment::Default, userLayer);
    }

private:
    Shared<T> FindMentioning(std::string_view country, std::string_view userLayer) const {
        return this->FindFirst([=](const T& row) { return row.Mentions(country, userLayer); });
    }
};

/// A row of the sign-in calendars, where the layer too may be "default". Both tests look for parts of the cells.
struct ConfigCalendarRow : ConfigRowAutoParse {
    bool IsMatch(std::string_view _country, std::string_view _layer) const;
    /// With "default" in the place of either or both.
    bool IsMatchDefault(std::string_view _country, std::string_view _layer) const;

    std::string country;
    std::string layer;
    FIELDS(ConfigCalendarRow, country, layer)
};

/// The first row that matches, else the first that matches by a default.
template <class T>
Shared<T> FindCalendarRow(const List<Shared<T>>& rows, std::string_view country, std::string_view layer) {
    const Shared<T> own = rows.Find([=](const auto& row) { return row->IsMatch(country, layer); });
    return own ? own : rows.Find([=](const auto& row) { return row->IsMatchDefault(country, layer); });
}

/// The countries and layers of a rule, compared as whole items with those of the player who is signed in.
class SegmentRule {
public:
    SegmentRule() = default;
    /// Both are lists apart by commas. A rule with an empty one is for nobody.
    SegmentRule(std::string_view countries, std::string_view layers);

    bool ListsPlayersCountry() const;
    bool ListsDefaultCountry() const;
    /// By its name, or by "default".
    bool AdmitsPlayersLayer() const;

private:
    List<std::string> m_countries;
    List<std::string> m_layers;
};

} // namespace Zandrel
