// One headless frame of a scene shaped like the game's: a world tree a few levels deep with sprites, some
// of them animated by a cheap per-frame component, a screen canvas of panels with images, texts and
// buttons (some panels hidden), and manager objects running 100 timed processes and a few repeated calls.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/CountingAllocator.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Text.h"
#include "platform/headless/HeadlessHost.h"

// Counts heap allocations, so the benchmark can report how many a frame makes (the frame loop should make
// none of its own).
namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int OBJECTS = 1000;
constexpr int PROCESSES = 100;

// A figure that turns slowly: the cheapest useful Update.
class Spinner : public engine::Component {
protected:
    void Update() override {
        GetTransform().localEulerAngles.z += 30.0f * static_cast<float>(GetRuntime().DeltaTime());
    }
};

// A manager with per-frame work and timed processes, like the tap handler or the gift gauges.
class Manager : public engine::Component {
public:
    int frames = 0;
    int ticks = 0;
    engine::Text* readout = nullptr;

    engine::Process EveryFrame() {
        while (true) {
            co_await engine::NextFrame{};
            ++frames;
        }
    }
    engine::Process EverySecond() {
        while (true) {
            co_await engine::WaitSeconds(1.0);
            ++ticks;
        }
    }
    // A gold read-out refreshed every 0.3 s; the text only changes now and then.
    engine::Process Readout() {
        while (true) {
            co_await engine::WaitSeconds(0.3);
            if (readout != nullptr) {
                readout->SetText(ticks % 2 == 0 ? "1.5<color=yellow>만</color>"
                                                : "1.6<color=yellow>만</color>");
            }
        }
    }

protected:
    void Update() override { ++frames; }
};

class Scene {
public:
    Scene() {
        engine::Runtime& rt = host.GetRuntime();
        engine::GameObject* camera = rt.CreateObject("Main Camera");
        camera->GetTransform().localPosition = {0, 0, -10};
        camera->AddComponent<engine::Camera>();
        BuildWorld(rt);
        engine::GameObject* canvas = BuildUi(rt);
        BuildManagers(rt, canvas);
        // Pad the world to the target count with plain figures.
        engine::GameObject* extras = rt.CreateObject("Extras");
        while (Count() < OBJECTS) {
            rt.CreateObject("figure", extras)->AddComponent<engine::SpriteRenderer>()->sprite = "star";
        }
        host.RunFrames(2);  // everything has started
    }

    int Count() {
        int n = 0;
        for (const auto& root : host.GetRuntime().Roots()) {
            n += CountTree(*root);
        }
        return n;
    }

    headless::HeadlessHost host;
    int processes = 0;

private:
    static int CountTree(const engine::GameObject& object) {
        int n = 1;
        for (const auto& child : object.Children()) {
            n += CountTree(*child);
        }
        return n;
    }

    static void BuildWorld(engine::Runtime& rt) {
        engine::GameObject* world = rt.CreateObject("World");
        for (int a = 0; a < 6; ++a) {
            engine::GameObject* area = rt.CreateObject("Area" + std::to_string(a), world);
            for (int g = 0; g < 6; ++g) {
                engine::GameObject* group = rt.CreateObject("Group" + std::to_string(g), area);
                for (int i = 0; i < 8; ++i) {
                    engine::GameObject* item = rt.CreateObject("Item" + std::to_string(i), group);
                    item->GetTransform().localPosition = {static_cast<float>(i), static_cast<float>(g), 0};
                    item->AddComponent<engine::SpriteRenderer>()->sprite = "alba";
                    if (i % 3 == 0) {
                        item->AddComponent<Spinner>();
                    }
                    if (i % 2 == 0) {
                        rt.CreateObject("Shadow", item)->AddComponent<engine::SpriteRenderer>()->sprite =
                            "shadow";
                    }
                }
            }
        }
    }

    static engine::RectTransform* Rect(engine::GameObject* object, engine::Vec2 position, engine::Vec2 size) {
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return rect;
    }

    static engine::GameObject* BuildUi(engine::Runtime& rt) {
        engine::GameObject* canvas = rt.CreateObject("MainMenuUI");
        canvas->AddComponent<engine::Canvas>();
        for (int p = 0; p < 12; ++p) {
            engine::GameObject* panel = rt.CreateObject("Panel" + std::to_string(p), canvas);
            Rect(panel, {0, 0}, {1600, 900});
            for (int b = 0; b < 8; ++b) {
                engine::GameObject* button = rt.CreateObject("btn_" + std::to_string(b), panel);
                Rect(button, {b * 150.0f, 0}, {140, 80});
                button->AddComponent<engine::Image>()->sprite = "button";
                button->AddComponent<engine::Button>();
                engine::GameObject* label = rt.CreateObject("txt_label", button);
                label->AddComponent<engine::RectTransform>()->StretchToParent();
                label->AddComponent<engine::Text>()->SetText("구매 <color=red>1,000</color>");
            }
            for (int i = 0; i < 8; ++i) {
                engine::GameObject* image = rt.CreateObject("img_" + std::to_string(i), panel);
                Rect(image, {i * 150.0f, 200}, {100, 100});
                image->AddComponent<engine::Image>()->SetFillAmount(0.5f);
                engine::GameObject* text = rt.CreateObject("txt_" + std::to_string(i), panel);
                Rect(text, {i * 150.0f, 320}, {140, 40});
                text->AddComponent<engine::Text>()->SetText("Lv. 12");
            }
            // Popups and sub-screens wait hidden most of the time.
            panel->SetActive(p < 9);
        }
        return canvas;
    }

    void BuildManagers(engine::Runtime& rt, engine::GameObject* canvas) {
        engine::GameObject* managers = rt.CreateObject("Managers");
        engine::Text* readout = canvas->FindChild("Panel0/txt_0")->GetComponent<engine::Text>();
        for (int m = 0; m < 25; ++m) {
            auto* manager = rt.CreateObject("Manager" + std::to_string(m), managers)->AddComponent<Manager>();
            manager->readout = readout;
            // Four processes each: two every frame, one every second, one every 0.3 s.
            manager->StartProcess(manager->EveryFrame());
            manager->StartProcess(manager->EveryFrame());
            manager->StartProcess(manager->EverySecond());
            manager->StartProcess(manager->Readout());
            processes += 4;
            if (m % 5 == 0) {
                manager->InvokeRepeating([manager] { ++manager->ticks; }, 0.5, 1.0);
            }
        }
    }
};

void BM_HeadlessFrame(benchmark::State& state) {
    Scene scene;
    engine::Runtime& rt = scene.host.GetRuntime();
    if (scene.Count() != OBJECTS || rt.Processes().RunningCount() != PROCESSES) {
        state.SkipWithError("the scene is not the size the benchmark promises");
        return;
    }
    const long allocationsBefore = g_allocations;
    for (auto _ : state) {
        rt.Step(FRAME);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["objects"] = scene.Count();
    state.counters["processes"] = static_cast<double>(rt.Processes().RunningCount());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
