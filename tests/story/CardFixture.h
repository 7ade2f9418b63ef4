// A started game whose asset folder is a scratch folder holding the few card pictures a test writes, so
// that the viewer is tested against pages of known sizes whatever story content is in the repository.
#pragma once

#include <string>
#include <string_view>

#include "core/GameServices.h"
#include "data/CardList.h"
#include "platform/engine/RectTransform.h"
#include "platform/services/TempDir.h"
#include "play/PlayScreenFixture.h"
#include "story/CardMessage.h"
#include "ui/ObjectManager.h"

class CardFixture : public PlayScreenFixture {
protected:
    static constexpr const char* VIEWER = "UI/CardMessage";
    static constexpr const char* HOLDER = "UI/CardMessage/bg";

    void SetUp() override {
        PlayScreenFixture::SetUp();
        GameServices::ProvideAssets(pictures.Path());
    }

    // A page picture of the story's width and `height`, in the SVG subset the pictures are made in.
    void WritePicture(std::string_view set, int page, int height) {
        pictures.Write(CardList::PictureName(set, page) + ".svg",
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"" +
                           std::to_string(height) + "\" viewBox=\"0 0 1000 " + std::to_string(height) +
                           "\"><rect width=\"1000\" height=\"" + std::to_string(height) +
                           "\" fill=\"#f3e3c0\"/></svg>");
    }

    CardMessage* Open(std::string_view set) {
        engine::GameObject* viewer = ObjectManager::Instance()->ShowCardMessage(set);
        runtime->Step(FRAME);
        return viewer != nullptr ? viewer->GetComponent<CardMessage>() : nullptr;
    }
    CardMessage* Viewer() const {
        engine::GameObject* viewer = runtime->Find(VIEWER);
        return viewer != nullptr ? viewer->GetComponent<CardMessage>() : nullptr;
    }
    std::string Button(const char* name) const { return std::string(HOLDER) + "/_buttons/" + name; }
    bool ButtonShown(const char* name) const { return Shown(Button(name)); }
    engine::RectTransform& Rect(std::string_view path) const {
        return *runtime->Find(path)->GetComponent<engine::RectTransform>();
    }

    TempDir pictures;
};
