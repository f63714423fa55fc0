#pragma once

#include "tools/pack/Catalog.h"

namespace Pack {

/// Fails on each text, sprite, picture or other asset that a template names and the content lacks, and notes on the
/// template what it `needs`.
void CheckTemplates(Catalog& catalog, Faults& faults);
/// Warns of each text key that is a whole string literal in the game's code and that no feature gives.
void CheckTextKeysInCode(const std::string& codeFolder, const Tables& tables, Faults& faults);

/// Fails on each sprite name that is a whole string literal in the game's code, of the form "<topic>_img_<name>", and
/// that no atlas holds, by itself or with a language's ending such as "_en".
void CheckSpriteNamesInCode(const std::string& codeFolder, const Catalog& catalog, Faults& faults);

/// Fails on each text of the lobby, the boot, the settings or the reader that leaves a language empty: those written
/// in these features' folders, and those that their code and templates name.
void CheckLanguagesOfPlayerTexts(const std::string& codeFolder, const Tables& tables, Faults& faults);

/// Fails on each wardrobe item that shows to a player of one sex in a menu where another item already shows under the
/// same English name, from the common table or from that sex's own: the player would find the two side by side.
void CheckWardrobeItemsOfBothSexes(const Tables& tables, Faults& faults);

} // namespace Pack
