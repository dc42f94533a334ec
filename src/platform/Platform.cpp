// The platform layer; see the headers of this folder.
