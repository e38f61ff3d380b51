// The load, save and reset steps shared by the five managers with a user document (score,
// theme, avatar, player, settings). Derived names its documents and linking step:
//   static constexpr std::string_view CATALOGUE = ...;      // the packaged catalogue
//   static constexpr std::string_view USER_DOCUMENT = ...;  // the persisted document's name
//   DataCollection, UserDataCollection                       // shared_ptrs to the two records
//   void InjectData();                                       // the linking step
// and may override OnLoaded() for work after the load. Base is the manager's framework base.
#pragma once

#include <string>
#include <type_traits>

#include "game/data/XmlDataFiles.h"
#include "korbit/data/managers/NDataManager.h"
#include "korbit/data/providers/NXmlDataProvider.h"

template <class Derived, class Base = korbit::data::managers::NDataManager>
class UserDataManager : public Base {
protected:
    // The catalogue, then the persisted document (the packaged default when there is none or it
    // cannot be used), then the linking step.
    void OnLoad() override {
        using korbit::data::providers::NXmlDataProvider;
        Derived& self = Self();
        using CatalogueOf = std::remove_reference_t<decltype(*self.DataCollection)>;
        using UserOf = std::remove_reference_t<decltype(*self.UserDataCollection)>;
        self.DataCollection = NXmlDataProvider::LoadFromResource<CatalogueOf>(Derived::CATALOGUE);
        self.UserDataCollection = NXmlDataProvider::LoadFromPersistent<UserOf>(Derived::USER_DOCUMENT);
        if (!self.UserDataCollection) UserDataManager::OnReset();
        self.InjectData();
        OnLoaded();
    }

    engine::WriteResult OnSave() override {
        const Derived& self = Self();
        if (!self.UserDataCollection) return {false, std::string(Derived::USER_DOCUMENT) + " is not loaded"};
        return korbit::data::providers::NXmlDataProvider::Save(Derived::USER_DOCUMENT,
                                                               *self.UserDataCollection, true);
    }

    // The packaged default user document, linked; the disk is untouched until the next save.
    void OnReset() override {
        Derived& self = Self();
        using UserOf = std::remove_reference_t<decltype(*self.UserDataCollection)>;
        self.UserDataCollection = korbit::data::providers::NXmlDataProvider::LoadFromResource<UserOf>(
            XmlDataFiles::UserDefault(Derived::USER_DOCUMENT));
        self.InjectData();
    }

    virtual void OnLoaded() {}

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};
