// The item annex's load: each column of the item's row into its label, as a
// text, a number with no mask or a number masked, and the flags the tabs follow.
#include "fiscal/screens/annexes/fiscal_frmnfe_anexo_detalhe_produtos.h"

#include "core/db/resultado.h"
#include "core/ui/formato_grade.h"

#include <QLabel>

#include <span>

namespace arv::fiscal {

namespace {

using Forma = ui::formato::Mascara;

// A label and the column it shows; a NULL empties it.
struct Coluna {
    // Object name under which the screen registered the label; it must exist before the load, as
    // the writer uses the lookup's result directly.
    const char *rotulo;
    // Column as lerItemAnexo selects it, which can differ from the label's name: LBLvSeg shows
    // vSeguro and LBLvOutro shows vOUTROS.
    const char16_t *coluna;
    Forma forma;
};

// The origin code is left out of this table because carregarProduto writes it only when it is
// present, together with its description. The order of the rows has no effect, as each one fills
// its own label.
const Coluna kProduto[] = {
    {"LBLnItem", u"ITEM", Forma::Nenhuma},
    {"LBLinfAdProd", u"infAdProd", Forma::Nenhuma},
    {"LBLCODPROD", u"CODPROD", Forma::Nenhuma},
    {"LBLPN_CLIENTE", u"PN_CLIENTE", Forma::Nenhuma},
    {"LBLcProd", u"cProd", Forma::Nenhuma},
    // The register's name, not the item's own xProd: empty for a product the register lacks.
    {"LBLxProd", u"NOME_PRODUTO", Forma::Nenhuma},
    {"LBLcEAN", u"cEAN", Forma::Nenhuma},
    {"LBLcEANTrib", u"cEANTrib", Forma::Nenhuma},
    {"LBLNCM", u"NCM", Forma::Nenhuma},
    {"LBLEXTIPI", u"EXTIPI", Forma::Nenhuma},
    {"LBLCEST", u"CEST", Forma::Nenhuma},
    {"LBLindEscala", u"indEscala", Forma::Nenhuma},
    {"LBLCNPJFab", u"CNPJFab", Forma::Nenhuma},
    {"LBLcBenef", u"cBenef", Forma::Nenhuma},
    {"LBLGENERO", u"GENERO", Forma::Nenhuma},
    {"LBLCFOP", u"CFOP", Forma::Nenhuma},
    {"LBLuCom", u"uCOM", Forma::Nenhuma},
    {"LBLqCom", u"qCom", Forma::QuatroCasas},
    {"LBLvUnCom", u"vUnCom", Forma::DezCasas},
    {"LBLvProd", u"vProd", Forma::DuasCasas},
    {"LBLuTrib", u"uTRIB", Forma::Nenhuma},
    {"LBLqTrib", u"qTrib", Forma::QuatroCasas},
    {"LBLvUnTrib", u"vUnTrib", Forma::DezCasas},
    {"LBLvFrete", u"vFRETE", Forma::DuasCasas},
    {"LBLvSeg", u"vSeguro", Forma::DuasCasas},
    {"LBLvDesc", u"vDESC", Forma::DuasCasas},
    {"LBLvOutro", u"vOUTROS", Forma::DuasCasas},
    {"LBLindTot", u"INDTOT", Forma::Nenhuma},
    {"LBLxPed", u"XPED", Forma::Nenhuma},
    {"LBLnItemPed", u"NitemPed", Forma::Nenhuma},
};

// Rates and percentages take the amounts' two decimals; a few numbers show bare.
const Coluna kIcms[] = {
    {"LBLpRedBC_ICMS", u"pRedBC_ICMS", Forma::DuasCasas},
    {"LBLvBC_ICMS", u"vBC_ICMS", Forma::DuasCasas},
    {"LBLpICMS", u"pICMS", Forma::DuasCasas},
    {"LBLvICMS", u"vICMS", Forma::DuasCasas},
    {"LBLvBC_FCP", u"vBC_FCP", Forma::DuasCasas},
    {"LBLpFCP", u"pFCP", Forma::DuasCasas},
    {"LBLvFCP", u"vFCP", Forma::DuasCasas},
    {"LBLPMVAST", u"pMVAST", Forma::Numero},
    {"LBLpRedBC_IST", u"pRedBC_IST", Forma::DuasCasas},
    {"LBLvBC_IST", u"vBC_IST", Forma::DuasCasas},
    {"LBLpIST", u"pIST", Forma::DuasCasas},
    {"LBLvIST", u"vIST", Forma::DuasCasas},
    // Masked as an amount: a state's abbreviation is no number and shows as stored.
    {"LBLUF_ST", u"UF_ST", Forma::DuasCasas},
    {"LBLvBC_FCPST", u"vBC_FCPST", Forma::DuasCasas},
    {"LBLpFCPST", u"pFCPST", Forma::DuasCasas},
    {"LBLvFCPST", u"vFCPST", Forma::DuasCasas},
    {"LBLvBC_ISTRet", u"vBC_ISTRet", Forma::DuasCasas},
    {"LBLvISTRet", u"vISTRet", Forma::DuasCasas},
    {"LBLvBC_FCPSTRet", u"vBC_FCPSTRet", Forma::DuasCasas},
    {"LBLpFCPSTRet", u"pFCPSTRet", Forma::DuasCasas},
    {"LBLvFCPSTRet", u"vFCPSTRet", Forma::DuasCasas},
    {"LBLpRedBC_IcmsEfet", u"pRedBC_IcmsEfet", Forma::DuasCasas},
    {"LBLvBC_IcmsEfet", u"vBC_ICMSEfet", Forma::DuasCasas},
    {"LBLpIcmsEfet", u"pICMSEfet", Forma::DuasCasas},
    {"LBLvIcmsEfet", u"vICMSEfet", Forma::DuasCasas},
    {"LBLvICMSDif", u"vICMSDif", Forma::DuasCasas},
    {"LBLpICMSDif", u"pICMSDIF", Forma::DuasCasas},
    {"LBLvIcmsOp", u"vICMSOp", Forma::DuasCasas},
    {"LBLpBCOp", u"pBCop", Forma::Numero},
    {"LBLvBC_UFDest", u"vBC_UFDest", Forma::DuasCasas},
    {"LBLpICMSUFDest", u"pICMSUFDest", Forma::DuasCasas},
    {"LBLvICMSUFDest", u"vICMSUFDest", Forma::DuasCasas},
    {"LBLvBC_FCPUFDest", u"vBC_FCPUFDest", Forma::DuasCasas},
    {"LBLpFCPUFDest", u"pFCPUFDest", Forma::DuasCasas},
    {"LBLvFCPUFDEST", u"vFCPUFDest", Forma::Numero},
    {"LBLpICMSinter", u"pICMSinter", Forma::DuasCasas},
    {"LBLpICMSinterPart", u"pICMSinterPart", Forma::DuasCasas},
    {"LBLvICMSUFRem", u"vICMSUFRem", Forma::Numero},
    {"LBLpCredSN", u"pCredSN", Forma::DuasCasas},
    {"LBLvCredIcmsSN", u"vCredIcmsSN", Forma::DuasCasas},
    {"LBLpST", u"pST", Forma::DuasCasas},
};

// PIS and COFINS twins differ in which quantities and unit rates are masked.
const Coluna kIpiPisCofins[] = {
    {"LBLvIPI", u"vIPI", Forma::DuasCasas},
    {"LBLvBC_IPI", u"vBC_IPI", Forma::DuasCasas},
    {"LBLpIPI", u"pIPI", Forma::DuasCasas},
    {"LBLclENQ", u"clEnq", Forma::Nenhuma},
    {"LBLCNPJPROD", u"CNPJprod", Forma::Nenhuma},
    {"LBLcSELO", u"cSelo", Forma::Nenhuma},
    {"LBLqSELO", u"qSelo", Forma::Nenhuma},
    {"LBLcENQ", u"cEnq", Forma::Nenhuma},
    {"LBLvUnid", u"vUnid", Forma::Numero},
    {"LBLqUnid", u"qUnid", Forma::Numero},
    {"LBLvIpiDev", u"vIPIDev", Forma::DuasCasas},
    {"LBLpIpiDev", u"pIPIDev", Forma::DuasCasas},
    {"LBLCALC_PIS", u"CALC_PIS", Forma::Nenhuma},
    {"LBLvBC_PIS", u"vBC_PIS", Forma::DuasCasas},
    {"LBLpPIS", u"pPIS", Forma::DuasCasas},
    {"LBLvPIS", u"vPIS", Forma::DuasCasas},
    {"LBLqBCprod_PIS", u"qBCProd_PIS", Forma::Numero},
    {"LBLvAliqProd_Pis", u"VAliqProd_PIS", Forma::Numero},
    {"LBLCALC_PISST", u"CALC_PisST", Forma::Nenhuma},
    {"LBLvBC_PISST", u"vBC_PISST", Forma::DuasCasas},
    {"LBLpPISST", u"pPISST", Forma::DuasCasas},
    {"LBLvPISST", u"vPISST", Forma::DuasCasas},
    {"LBLqBCprod_PISST", u"qBCProd_PISST", Forma::Numero},
    {"LBLvAliqProd_PisST", u"VAliqProd_PISST", Forma::Numero},
    {"LBLCALC_Cofins", u"CALC_COFINS", Forma::Nenhuma},
    {"LBLvBC_COFINS", u"vBC_COFINS", Forma::DuasCasas},
    {"LBLpCOFINS", u"pCOFINS", Forma::DuasCasas},
    {"LBLvCOFINS", u"vCOFINS", Forma::DuasCasas},
    {"LBLqBCprod_Cofins", u"qBCProd_COFINS", Forma::Numero},
    {"LBLvAliqProd_Cofins", u"VAliqProd_COFINS", Forma::DuasCasas},
    {"LBLCALC_CofinsST", u"CALC_COFINSST", Forma::Nenhuma},
    {"LBLvBC_CofinsST", u"vBC_COFINSST", Forma::DuasCasas},
    {"LBLpCofinsST", u"pCOFINSST", Forma::DuasCasas},
    {"LBLvCofinsST", u"vCOFINSST", Forma::DuasCasas},
    {"LBLqBCprod_CofinsST", u"qBCProd_COFINSST", Forma::DuasCasas},
    {"LBLvAliqProd_CofinsST", u"VAliqProd_COFINSST", Forma::DuasCasas},
    {"LBLvAbtTrib", u"vAbtTrib", Forma::DuasCasas},
    {"LBLvTrib", u"vTrib", Forma::DuasCasas},
    {"LBLvAbtNTrib", u"vAbtNTrib", Forma::DuasCasas},
};

// These come from the left-joined import row, so an item without one has NULL in all four and its
// labels are emptied.
const Coluna kImportacao[] = {
    {"LBLvBC_IImport", u"vBC_IImport", Forma::DuasCasas},
    {"LBLvDespAdu", u"vDespAdu", Forma::DuasCasas},
    {"LBLvIimport", u"vIimport", Forma::DuasCasas},
    {"LBLvIOF", u"vIOF", Forma::DuasCasas},
};

// Only a NULL takes the substitute; an empty stored text passes through as it is. The substitute
// differs by column, "NAO" for Rastro and EnfAMCV but "N" for FCP and the OP_ columns, and code
// that compares these flags must use the matching spelling.
QString flag(const db::Linha &l, QStringView coluna, const QString &seNulo)
{
    return l.campo(coluna).value_or(seNulo);
}

// The writers of one row into the screen's labels.
class Escrita {
public:
    // Holds references only, so it must not outlive the row or the label hash; each load makes its
    // own for the length of one call.
    Escrita(const QHash<QString, QLabel *> &rotulos, const db::Linha &l) : rotulos_(rotulos), l_(l) {}

    // Gives null for a name that was never registered, and the writers below use the result
    // without a test. A label renamed on the screen must be renamed in the tables and calls here
    // too.
    QLabel *rotulo(const char *nome) const { return rotulos_.value(QString::fromLatin1(nome)); }

    // Writes each listed label whatever the column holds, so a NULL also removes an older value.
    // This is the difference from seHouver.
    void colunas(std::span<const Coluna> lista) const
    {
        for (const Coluna &c : lista)
            rotulo(c.rotulo)->setText(ui::formato::comMascara(l_.campo(c.coluna), c.forma));
    }
    // A NULL writes nothing: the label keeps what it holds. True when written.
    bool seHouver(const char *nome, QStringView coluna) const
    {
        const db::Campo &c = l_.campo(coluna);
        if (c)
            rotulo(nome)->setText(*c);
        // The answer lets a caller write a description only when its code is there, or clear the
        // whole group when it is not.
        return c.has_value();
    }
    // Replaces the label's text without testing for NULL, so no earlier description can remain
    // beside a new code.
    void texto(const char *nome, QStringView coluna) const { rotulo(nome)->setText(l_.texto(coluna)); }
    void limpar(std::initializer_list<const char *> nomes) const
    {
        for (const char *n : nomes)
            rotulo(n)->clear();
    }

private:
    const QHash<QString, QLabel *> &rotulos_;
    const db::Linha &l_;
};

} // namespace

// Fills the identification and commercial labels, and keeps the product code and item number as
// members besides, the same two values by which lerImportacoesXml can narrow its rows.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::carregarProduto(const db::Linha &l)
{
    const Escrita e(rotulos_, l);
    e.colunas(kProduto);
    mRASTRO = flag(l, u"Rastro", QStringLiteral("NAO"));
    // Origin "0" is a value and is shown with its description; only a NULL skips both labels. They
    // then stay as they were, which is blank on the new screen that abrirDetalheProdutos makes for
    // each opening.
    if (e.seHouver("LBLorig", u"orig"))
        e.seHouver("LBLORIGEM_MERCADORIA", u"ORIGEM_MERCADORIA");
    // Comes from the product register through a left join, so it is NULL for an item whose product
    // is not registered.
    codigoProduto_ = l.campo(u"CODIGO");
    itemNota_ = l.numero(u"ITEM");
}

// The tax situation, the calculation modes and the exemption reason each pair a code with a
// description from a joined table, and need their own handling of NULL. The plain figures follow
// in one pass.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::carregarIcms(const db::Linha &l)
{
    const Escrita e(rotulos_, l);
    mOP_ICMS = flag(l, u"OP_ICMS", QStringLiteral("N"));
    // The code as stored, never as a number: the frames are chosen by its text.
    if (e.seHouver("LBLIDcstICMS", u"IDcstICMS")) {
        // Written even if the joined table has no row for the code, so the description cannot be
        // one left from another code.
        e.texto("LBLCST_ICMS", u"CST_ICMS");
        e.texto("LBLNOME_CSTICMS", u"NOME_CSTICMS");
    } else {
        // Without the code its description has no meaning, so the three labels are emptied
        // together.
        e.limpar({"LBLIDcstICMS", "LBLCST_ICMS", "LBLNOME_CSTICMS"});
    }
    // The mode's description is tried only when the code is present. With a NULL code neither
    // label is touched.
    if (e.seHouver("LBLmodBC", u"modBC_ICMS"))
        e.seHouver("LBLMODALIDADE_BC", u"MODALIDADE_BC");
    if (e.seHouver("LBLmodBC_IST", u"modBC_IST"))
        e.texto("LBLMODALIDADE_BCST", u"MODALIDADE_BCST");
    // Taken from the flag column and not from the amounts: an item with vFCP filled but FCP NULL
    // counts as "N".
    mFCP = flag(l, u"FCP", QStringLiteral("N"));
    if (e.seHouver("LBLMOTDESICMS", u"motDesonICMS"))
        e.seHouver("LBLMOTIVO_DesonICMS", u"MOTIVO_DesonICMS");
    else
        e.limpar({"LBLMOTIVO_DesonICMS", "LBLMOTDESICMS"});
    // Does not depend on the branches above: rates and amounts are written even for an item
    // without a tax situation.
    e.colunas(kIcms);
}

// Handles three taxes in the same pattern: flag, then situation code with its descriptions, then
// the figures of all three at once. Only IPI lets a missing code change its flag.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::carregarIpiPisCofins(const db::Linha &l)
{
    const Escrita e(rotulos_, l);
    // Must come before the code test, which may overrule it: OP_IPI "S" with a NULL IDcstIPI ends
    // as "N".
    mOP_IPI = flag(l, u"OP_IPI", QStringLiteral("N"));
    if (e.seHouver("LBLIDcstIPI", u"IDcstIPI")) {
        e.seHouver("LBLCST_IPI", u"CST_IPI");
        e.seHouver("LBLNOME_CSTIPI", u"NOME_CSTIPI");
    } else {
        // Without its tax situation an item is never laid out as an IPI item.
        e.limpar({"LBLIDcstIPI", "LBLCST_IPI", "LBLNOME_CSTIPI"});
        mOP_IPI = QStringLiteral("N");
    }
    mOP_PIS = flag(l, u"OP_PIS", QStringLiteral("N"));
    if (e.seHouver("LBLIDcstPIS", u"IDcstPIS")) {
        e.seHouver("LBLCST_PIS", u"CST_PIS");
        e.seHouver("LBLNOME_CSTPIS", u"NOME_CSTPIS");
    } else {
        // Only the labels are emptied; mOP_PIS keeps what the row said, unlike the IPI flag.
        e.limpar({"LBLIDcstPIS", "LBLCST_PIS", "LBLNOME_CSTPIS"});
    }
    mOP_COFINS = flag(l, u"OP_COFINS", QStringLiteral("N"));
    if (e.seHouver("LBLIDcstCOFINS", u"IDcstCOFINS")) {
        e.texto("LBLCST_COFINS", u"CST_COFINS");
        e.texto("LBLNOME_CSTCOFINS", u"NOME_CSTCOFINS");
    } else {
        // As with PIS, a missing code leaves mOP_COFINS as read from the row.
        e.limpar({"LBLCST_COFINS", "LBLIDcstCOFINS", "LBLNOME_CSTCOFINS"});
    }
    e.colunas(kIpiPisCofins);
}

// Needs the row as lerItemAnexo returns it, since the import key tested below exists only under
// the alias given in that query.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::carregarImportacaoEspecifico(const db::Linha &l)
{
    const Escrita e(rotulos_, l);
    e.colunas(kImportacao);
    // The import tabs follow the item's import row.
    mIMPORTACAO = l.nulo(u"IDpRNF_IMPORTACAO") ? QStringLiteral("N") : QStringLiteral("S");
    // Defaults to "NAO", not to the "N" of the import flag above.
    mENFAMCV = flag(l, u"EnfAMCV", QStringLiteral("NAO"));
}

} // namespace arv::fiscal
