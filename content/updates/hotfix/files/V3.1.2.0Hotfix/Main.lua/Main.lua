-- Update V3.1.2.1: a livelier heading for the lobby's charts, and a quiet check-in every two seconds for the first
-- minute.
-- Publish it with `zandrel-pack --update V3.1.2.1 --changes content/updates/hotfix`; docs/patching.md tells more.

local heading = "Tonight's top charts"

Patch.Replace("ConfigMulLanguageDic.FindText", function(original, self, key)
    if key == "^text_lobby_top_charts" then
        return heading
    end
    return original(self, key)
end)

checkIns = 0
MethodExeTool.Invoke(function()
    checkIns = checkIns + 1
end, 2, 30)
