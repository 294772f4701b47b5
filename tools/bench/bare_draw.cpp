// The benchmark is linked with --wrap for SDL's two copy calls, so the game needs no hook for this.

#include "bench/bare_draw.h"

#include <SDL.h>

#include <vector>

namespace {

// One recorded copy. The rectangles are held by value, because those of the caller may be gone by
// the time of the replay.
struct Copy {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_FRect target;
    double degrees;
    SDL_RendererFlip flip;
};

// Null except while recordCopies runs its draw; only then do the wrappers record.
std::vector<Copy>* recording = nullptr;

} // namespace

extern "C" {

// The linker binds this name to SDL's own function and sends the game's calls to the __wrap_ one.
decltype(SDL_RenderCopyExF) __real_SDL_RenderCopyExF;

int __wrap_SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                             const SDL_FRect* target, double degrees, const SDL_FPoint* center, SDL_RendererFlip flip) {
    if (recording) recording->push_back({renderer, texture, *source, *target, degrees, flip});
    return __real_SDL_RenderCopyExF(renderer, texture, source, target, degrees, center, flip);
}

int __wrap_SDL_RenderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                            const SDL_Rect* target, double degrees, const SDL_Point*, SDL_RendererFlip flip) {
    const auto real = [](int value) { return static_cast<float>(value); };
    const SDL_FRect place{real(target->x), real(target->y), real(target->w), real(target->h)};
    // Going through the other wrapper records whole-number copies in the same form.
    return __wrap_SDL_RenderCopyExF(renderer, texture, source, &place, degrees, nullptr, flip);
}
}

// Runs draw once and returns a function that repeats its copies alone, without the game's work
// around them. At least one copy must be made, since the first supplies the renderer, and the
// textures must outlive the returned function.
std::function<void()> recordCopies(const std::function<void()>& draw) {
    std::vector<Copy> copies;
    recording = &copies;
    draw();
    recording = nullptr;

    // Captured by value, as the local vector ends with this call.
    return [copies] {
        SDL_RenderClear(copies.front().renderer);
        for (const Copy& copy : copies)
            __real_SDL_RenderCopyExF(copy.renderer, copy.texture, &copy.source, &copy.target, copy.degrees, nullptr,
                                     copy.flip);
        SDL_RenderPresent(copies.front().renderer);
    };
}
