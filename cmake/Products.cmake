# The desktop application and the plug-ins.
