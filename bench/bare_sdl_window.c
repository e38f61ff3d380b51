/* The reference the desktop build is measured against: the least an SDL2 program can do to show a
 * window. It opens a 450x800 window, clears it and presents once, then sleeps on events until the
 * window is closed (repainting only when the window system asks).
 *
 *   bare_sdl_window [software|accelerated]
 *
 * software (the default) asks SDL for its software renderer before the window exists, so no
 * OpenGL context is ever made; accelerated takes SDL's first hardware renderer. When the first
 * frame has been presented it prints "first-frame-us <microseconds since the epoch>" on stdout
 * for bench/startup.sh, which knows when it started the process. */
#include <SDL.h>

#include <stdio.h>
#include <string.h>
#include <sys/time.h>

static long long EpochMicroseconds(void) {
    struct timeval now;
    gettimeofday(&now, NULL);
    return (long long)now.tv_sec * 1000000LL + now.tv_usec;
}

static void Paint(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 23, 165, 80, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

int main(int argc, char** argv) {
    int software = 1;
    if (argc > 1) {
        if (strcmp(argv[1], "accelerated") == 0) {
            software = 0;
        } else if (strcmp(argv[1], "software") != 0) {
            fprintf(stderr, "usage: %s [software|accelerated]\n", argv[0]);
            return 2;
        }
    }
    if (software) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        /* Without this SDL probes OpenGL to decide how to back the window surface. */
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        return 1;
    }
    Uint32 flags = software ? SDL_RENDERER_SOFTWARE : (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        fprintf(stderr, "SDL_CreateRenderer: %s\n", SDL_GetError());
        return 1;
    }
    Paint(renderer);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    printf("first-frame-us %lld\nrenderer %s\n", EpochMicroseconds(), info.name);
    fflush(stdout);

    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) Paint(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
