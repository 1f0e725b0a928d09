"""Turns content/ and the layouts into the res/ folder that the client reads. See docs/content.md."""
