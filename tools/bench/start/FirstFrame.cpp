// Preloaded into a program, this ends it as soon as its first frame is drawn, and says so on its standard output.
#include <GLES2/gl2.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(void*) {
    glFinish();
    _exit(write(STDOUT_FILENO, "!", 1) == 1 ? 0 : 1);
}
