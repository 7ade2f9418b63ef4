#include "screens/AlbaBuy.h"

#include "core/Save.h"
#include "screens/PanelAlba.h"

void AlbaBuy::Init() {
    _save = Save::Instance();
    if (_save == nullptr) {
        return;
    }
    for (size_t i = 0; i < _albas.size(); ++i) {
        if (_albas[i] != nullptr) {
            _albas[i]->Init(_save->GetAssetData().Alba(static_cast<int>(i)));
        }
    }
}

void AlbaBuy::OnEnable() {
    AssetPanel::OnEnable();
    _refresh = StartProcess(RefreshProcess());
}

void AlbaBuy::OnDisable() {
    AssetPanel::OnDisable();
    StopProcess(_refresh);
}

engine::Process AlbaBuy::RefreshProcess() {
    while (true) {
        UpdateScreen();
        co_await engine::WaitSeconds(REFRESH_PERIOD);
    }
}

void AlbaBuy::UpdateScreen() {
    for (PanelAlba* slot : _albas) {
        if (slot != nullptr) {
            slot->UpdateUI();
        }
    }
}
