// Found before Qt's own header only when the core is compiled: every header of this Qt module
// includes this one first, so any include of the module stops the build here.
#error "the core links QtCore only: widgets, painting and the message box belong above it"
