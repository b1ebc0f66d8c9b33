#include "fiscal/screens/annexes/quadros_cst.h"

#include <vector>

namespace arv::fiscal::cst {

namespace {

// When a row applies besides its codes.
enum class Condicao {
    Sempre,
    ComFcp,      // the item's FCP flag is "S"
    ComPartilha, // the code's name is the sharing text
    ComMotivo,   // a relief reason is shown
};

// One rule: for these codes (or, with `exceto`, for every code but these) the
// frame is shown with these pairs.
struct Regra {
    Tributo tributo;
    std::vector<QStringView> codigos;
    bool exceto;
    QStringView quadro;
    std::vector<QStringView> pares;
    Condicao condicao;
};

const std::vector<Regra> &regras()
{
    // The ICMS codes whose own frame carries its base, rate and value.
    const std::vector<QStringView> tributado{u"00", u"10", u"20", u"51", u"70", u"90"};
    static const std::vector<Regra> r{
        Regra{Tributo::ICMS, tributado, false, u"FRAICMS",
              {u"LBLMODALIDADE_BC", u"LBLpICMS", u"LBLvBC_ICMS", u"LBLvICMS"}, Condicao::Sempre},
        Regra{Tributo::ICMS, tributado, false, u"FRAICMS_FCP", {}, Condicao::ComFcp},
        Regra{Tributo::ICMS, {u"10", u"20", u"51", u"70", u"90"}, false, u"FRAICMS", {u"LBLpRedBC_ICMS"},
              Condicao::Sempre},
        Regra{Tributo::ICMS, {u"10"}, false, u"FRAICMS", {u"LBLPMVAST"}, Condicao::ComPartilha},
        // "41" is not relieved: its frame stays hidden whatever reason the item holds.
        Regra{Tributo::ICMS, {u"20", u"30", u"40", u"50", u"51", u"70", u"90"}, false, u"FRAICMS",
              {u"LBLMOTIVO_DesonICMS"}, Condicao::ComMotivo},
        Regra{Tributo::ICMS, {u"51"}, false, u"FRAICMS", {u"LBLpDiferimento"}, Condicao::Sempre},
        Regra{Tributo::ICMS, {u"10", u"30", u"70", u"90"}, false, u"FRAICMSST",
              {u"LBLmodBC_IST", u"LBLpIST", u"LBLpRedBC_IST", u"LBLPMVASTST"}, Condicao::Sempre},
        Regra{Tributo::ICMS, {u"10", u"90"}, false, u"FRAICMSST", {u"LBLUF_ST"}, Condicao::Sempre},
        // An "00" IPI shows its frame with none of its fields.
        Regra{Tributo::IPI, {u"00"}, false, u"FRAIPI", {}, Condicao::Sempre},
        Regra{Tributo::PIS, {u"01", u"02", u"03"}, false, u"FRAPIS", {u"LBLvBC_PIS", u"LBLpPIS", u"LBLvPIS"},
              Condicao::Sempre},
        Regra{Tributo::PIS, {u"03"}, false, u"FRAPIS", {u"LBLCALC_PIS"}, Condicao::Sempre},
        Regra{Tributo::COFINS, {u"01", u"02"}, false, u"FRACOFINS", {u"LBLvBC_COFINS", u"LBLpCOFINS", u"LBLvCOFINS"},
              Condicao::Sempre},
        // Unlike PIS, every code outside "01" to "09" (the empty one too) shows the calculation type.
        Regra{Tributo::COFINS, {u"01", u"02", u"03", u"04", u"05", u"06", u"07", u"08", u"09"}, true, u"FRACOFINS",
              {u"LBLCALC_Cofins"}, Condicao::Sempre},
    };
    return r;
}

bool cumpre(Condicao c, const Contexto &x)
{
    switch (c) {
    case Condicao::Sempre: return true;
    case Condicao::ComFcp: return x.fcp;
    case Condicao::ComPartilha: return x.nomeCst == NOME_PARTILHA;
    case Condicao::ComMotivo: return x.comMotivo;
    }
    return false;
}

bool contem(const std::vector<QStringView> &codigos, QStringView codigo)
{
    for (QStringView c : codigos)
        if (c == codigo)
            return true;
    return false;
}

void acrescentar(QStringList &lista, QStringView nome)
{
    const QString n = nome.toString();
    if (!lista.contains(n))
        lista << n;
}

} // namespace

Visiveis visiveis(Tributo tributo, QStringView codigo, const Contexto &contexto)
{
    Visiveis v;
    for (const Regra &r : regras()) {
        if (r.tributo != tributo || contem(r.codigos, codigo) == r.exceto || !cumpre(r.condicao, contexto))
            continue;
        acrescentar(v.quadros, r.quadro);
        for (QStringView p : r.pares)
            acrescentar(v.pares, p);
    }
    return v;
}

QStringList quadrosDoTributo(Tributo tributo)
{
    QStringList q;
    for (const Regra &r : regras())
        if (r.tributo == tributo)
            acrescentar(q, r.quadro);
    return q;
}

QStringList paresDoTributo(Tributo tributo)
{
    QStringList p;
    for (const Regra &r : regras())
        if (r.tributo == tributo)
            for (QStringView par : r.pares)
                acrescentar(p, par);
    return p;
}

} // namespace arv::fiscal::cst
