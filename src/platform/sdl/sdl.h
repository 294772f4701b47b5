/*
 * Gives SDL objects an owner that releases them with the matching SDL function, and turns a failed
 * creation into an exception.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

// The function is part of the type, so the deleter holds no state; unique_ptr calls it only for a
// pointer that is not null.
template <auto release> struct Releaser {
    template <class T> void operator()(T* object) const { release(object); }
};
template <class T, auto release> using Owned = std::unique_ptr<T, Releaser<release>>;

using SurfacePtr = Owned<SDL_Surface, SDL_FreeSurface>;
using TexturePtr = Owned<SDL_Texture, SDL_DestroyTexture>;
using RendererPtr = Owned<SDL_Renderer, SDL_DestroyRenderer>;

/// Passes on what SDL made, or throws SDL's reason for making nothing.
template <class T> T* required(T* made, const char* what) {
    if (!made) throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
    return made;
}
