/* The floor bench/peers measures against: the least an SDL2 program does to open a window,
 * draw one picture and wait for input, drawn the way the game draws (software renderer). */
#include <SDL.h>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("bare SDL2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : 0;
    if (!renderer) return 1;
    SDL_Event event;
    int draw = 1;
    for (;;) {
        if (draw) {
            const SDL_Rect tile = {180, 320, 360, 640};
            SDL_SetRenderDrawColor(renderer, 40, 90, 60, 255);
            SDL_RenderClear(renderer);
            SDL_SetRenderDrawColor(renderer, 230, 220, 190, 255);
            SDL_RenderFillRect(renderer, &tile);
            SDL_RenderPresent(renderer);
        }
        if (!SDL_WaitEvent(&event) || event.type == SDL_QUIT) break;
        /* A click or an uncovered window is answered with one redraw, as a game would. */
        draw = event.type == SDL_MOUSEBUTTONDOWN ||
               (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
