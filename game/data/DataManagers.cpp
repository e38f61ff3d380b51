/*
 * Holds the data managers in one process-wide registry and drives them through their steps as a
 * group. Create must come first, then Init, then Load, because each step passes over managers that
 * do not exist yet. Each step names its managers in an explicit list, and the list order is the
 * run order. Save gathers the outcomes into one result, and MissingRequired is meaningful only
 * after Load.
 */
#include "game/data/DataManagers.h"

#include <initializer_list>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/XmlDataFiles.h"
#include "korbit/data/providers/NXmlDataProvider.h"

using korbit::data::managers::NDataManager;

DataManagers& DataManagers::Instance() {
    static DataManagers instance;
    return instance;
}

void DataManagers::Create() {
    // Field order; the managers look each other up only through the registry, in their steps.
    CurrencyDataManager = std::make_unique<::CurrencyDataManager>();
    // Inside the class the member's name hides the type of the same name, so the leading :: is
    // needed to reach the type. On a repeated call the old manager is destroyed here, and raw
    // pointers to it dangle.
    ScoreDataManager = std::make_unique<::ScoreDataManager>();
    ThemeDataManager = std::make_unique<::ThemeDataManager>();
    AvatarDataManager = std::make_unique<::AvatarDataManager>();
    PlayerDataManager = std::make_unique<::PlayerDataManager>();
    SettingsDataManager = std::make_unique<::SettingsDataManager>();
    CardDataManager = std::make_unique<::CardDataManager>();
    AchievementDataManager = std::make_unique<::AchievementDataManager>();
    LanguageDataManager = std::make_unique<::LanguageDataManager>();
}

namespace {

template <class Step>
void Each(std::initializer_list<NDataManager*> managers, Step step) {
    for (NDataManager* manager : managers) {
        // A manager not yet created is skipped, so a step run before Create does nothing for it.
        if (manager) step(*manager);
    }
}

}  // namespace

void DataManagers::Init() {
    korbit::data::providers::NXmlDataProvider::BeginSession();
    Each({ScoreDataManager.get(), ThemeDataManager.get(), AvatarDataManager.get(), PlayerDataManager.get(),
          SettingsDataManager.get(), CardDataManager.get(), AchievementDataManager.get(),
          LanguageDataManager.get()},
         [](NDataManager& manager) { manager.Init(); });
}

void DataManagers::Load() {
    // Score has to stay ahead of achievement: AchievementDataManager::OnLoad reads the pisti total
    // through this registry.
    Each({ScoreDataManager.get(), ThemeDataManager.get(), AvatarDataManager.get(), PlayerDataManager.get(),
          SettingsDataManager.get(), CardDataManager.get(), AchievementDataManager.get(),
          LanguageDataManager.get()},
         [](NDataManager& manager) { manager.Load(); });
}

engine::WriteResult DataManagers::Save() {
    engine::WriteResult all;
    Each({ScoreDataManager.get(), ThemeDataManager.get(), AvatarDataManager.get(), PlayerDataManager.get(),
          SettingsDataManager.get()},
         [&all](NDataManager& manager) {
             const engine::WriteResult one = manager.Save();
             // Returning leaves only this lambda, so the remaining managers are still saved.
             if (one) return;
             all.Ok = false;
             // The separator goes in only after an earlier error: failures "a" and "b" give "a;
             // b".
             all.Error += (all.Error.empty() ? "" : "; ") + one.Error;
         });
    return all;
}

void DataManagers::Reset() {
    Each({ScoreDataManager.get(), ThemeDataManager.get(), AvatarDataManager.get(), PlayerDataManager.get(),
          SettingsDataManager.get()},
         [](NDataManager& manager) { manager.Reset(); });
}

std::optional<std::string> DataManagers::MissingRequired() const {
    // Without a manager there is no catalogue to judge, so nothing is reported; a manager whose
    // collection is null counts as 0 cards and is reported.
    if (!CardDataManager) return std::nullopt;
    const size_t cards =
        CardDataManager->DataCollection ? CardDataManager->DataCollection->DataList.size() : 0;
    if (cards >= static_cast<size_t>(::CardDataManager::DECK_SIZE)) return std::nullopt;
    return fmt::format(
        "the card catalogue ({0}.xml in the packaged resources {1}) holds {2} cards, the game needs {3}; "
        "reinstall the game or point --resources at its resources",
        XmlDataFiles::INIT_CARD, engine::Resources::Root().string(), cards, ::CardDataManager::DECK_SIZE);
}

const std::optional<std::string>& DataManagers::Notice() const {
    return korbit::data::providers::NXmlDataProvider::Notice();
}
