-- A replacement that fails whenever it is asked for the lobby's charts heading.
Patch.Replace("ConfigMulLanguageDic.FindText", function(original, self, key)
    if key == "^text_lobby_top_charts" then
        error("the charts are closed tonight")
    end
    return original(self, key)
end)
