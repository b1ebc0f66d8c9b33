// A stored posting on the posting screen: the number checked, and the revenue or
// expense read back into the same fields it was entered in.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "core/ui/caixa_mascara.h"
#include "finance/postings/posting/lancto_interno.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace arv::lancamentos {

using namespace lancto_tela;

bool FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::exibirLancamentoGravado(LadoLancamento l, const QString &opcao, const QString &numero)
{
    LBLMLACTO->setText(textoLado(l));
    LBLMSELECAO->setText(opcao);
    TXTNUMERO->setText(numero);
    const QString antes = LBLPROCESSO;
    LBLPROCESSO = palavra::SEL.toString();
    if (!consistir()) {
        // The screen stays where it was, the search ready for another number.
        LBLPROCESSO = antes;
        return false;
    }
    INICIAR_TELA();
    return true;
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MOSTRAR_DADOS()
{
    const LadoLancamento l = lado();
    if (l == LadoLancamento::Nenhum)
        return;
    const QString opcao = LBLMSELECAO->text();
    const BuscaGravada busca = opcao == u"NR.RECEITA" ? BuscaGravada::NrReceita
        : opcao == u"NR.FATURA"                       ? BuscaGravada::NrFatura
        : opcao == u"NR.DESPESA"                      ? BuscaGravada::NrDespesa
        : opcao == u"NR.DUPLICATA"                    ? BuscaGravada::NrDuplicata
                                                      : BuscaGravada::Outra;
    const QString chave = busca == BuscaGravada::NrFatura      ? LBLNR_FATURA
        : busca == BuscaGravada::NrDuplicata                   ? LBLNR_DUPLICATA
                                                               : TXTNR_DESPREC->text();
    const qint64 numero = db::chaveNumerica(chave).value_or(0);
    // A payable is shown in the same fields as a receivable.
    const std::optional<db::Linha> linha =
        l == LadoLancamento::Receita ? receitaGravada(busca, numero) : despesaGravada(busca, numero);
    if (!linha) {
        // A title the number check let through whose posting is deleted since: the
        // posting shown before must not stand under the new number.
        for (QString *s : {&LBLIDtRECDESP, &LBLnAEF, &LBLcCSP, &LBLCTRL, &LBLcMO, &LBLfOpfi, &LBLtOpfi, &LBLOPFI,
                           &LBLTPAR, &LBLpOPFI})
            s->clear();
        for (QLabel *x : {LBLnLDespREC, LBLFC_DT_HR_EM, LBLRAZAO_SOCIAL_SEL, LBLTIPO_RS, LBLCAR, LBLNOME_ARRECADACAO,
                          LBLcCR, LBLNOME_RECCOD, LBLNRCTRL, LBLCFMO, LBLvTOTAL, LBLvLANCADO, LBLvPago})
            x->clear();
        for (QComboBox *c : {CMBTIPO_RECDESP, CMBCCSP, CMBMOEDA_ORIGINAL, CMBFORMA_OPFI, CMBTIPO_OPFI,
                             CMBOPERACAO_FINANCEIRA, CMBPRAZO_OPFI})
            c->clear();
        for (QLineEdit *e : {TXTDOCUMENTO, TXTvValor, TXTVALOR})
            e->clear();
        MSKDT_DESPREC->setText(kMascaraData);
        MSKDT_VCTO->setText(kMascaraData);
        return;
    }
    const db::Linha &r = *linha;
    auto par = [&r](const char16_t *codigo, const char16_t *nome, auto &&codigoAlvo, auto &&nomeAlvo) {
        if (r.nulo(codigo)) {
            codigoAlvo(QString());
            nomeAlvo(QString());
        } else {
            codigoAlvo(r.texto(codigo));
            nomeAlvo(r.texto(nome));
        }
    };
    auto combo = [](QComboBox *c) { return [c](const QString &t) { preencher(c, {{t, QString()}}); if (!t.isEmpty()) c->setCurrentIndex(0); }; };
    auto rotulo = [](QLabel *l) { return [l](const QString &t) { l->setText(t); }; };
    auto emTexto = [](QString &s) { return [&s](const QString &t) { s = t; }; };

    LBLMTIPO_RECDESP->setText(l == LadoLancamento::Despesa ? QStringLiteral("TIPO DE DESPESA")
                                                           : QStringLiteral("TIPO DE RECEITA"));
    // The statistics and value captions of the side shown, whatever the maintenance mode opened with.
    if (const auto ajustes = ajustesDoLado(l)) {
        FRAESTATISTICA_RECEITA->setVisible(ajustes->estatisticaReceita);
        FRAESTATISTICA_DESPESA->setVisible(ajustes->estatisticaDespesa);
        LBLMVALOR->setText(ajustes->legendaValor.toString());
    }
    LBLnLDespREC->setText(r.texto(u"nLrec"));
    // A user whose name is not read names nobody: the one of the posting shown
    // before must not stand over this one.
    if (r.nulo(u"CUS") || r.nulo(u"NOME")) {
        LBLFC_DT_HR_EM->clear();
    } else {
        QString quem = r.texto(u"NOME");
        if (!r.nulo(u"DT_EM")) {
            quem += QStringLiteral(" - ") + texto::FORMATAR_DATA_INVERTIDA(r.texto(u"DT_EM"));
            if (!r.nulo(u"HR_EM"))
                quem += QStringLiteral(" - ") + r.texto(u"HR_EM");
        }
        LBLFC_DT_HR_EM->setText(quem);
    }
    LBLRAZAO_SOCIAL_SEL->setText(r.texto(u"RAZAO_SOCIAL"));
    LBLTIPO_RS->setText(r.texto(u"TIPO_RS"));
    par(u"IDtReceita", u"TIPO_RECEITA", emTexto(LBLIDtRECDESP), combo(CMBTIPO_RECDESP));
    LBLnAEF = r.texto(u"nAEF");
    MSKDT_DESPREC->setText(r.nulo(u"DT_LCTO") ? kMascaraData : texto::FORMATAR_DATA_INVERTIDA(r.texto(u"DT_LCTO")));
    par(u"CCSP", u"NOME_CCSP", emTexto(LBLcCSP), combo(CMBCCSP));
    if (l == LadoLancamento::Receita) {
        par(u"CAR", u"NOME_ARRECADACAO", rotulo(LBLCAR), rotulo(LBLNOME_ARRECADACAO));
        par(u"cCR", u"NOME_RECCOD", rotulo(LBLcCR), rotulo(LBLNOME_RECCOD));
    }
    TXTDOCUMENTO->setText(r.texto(u"DOCUMENTO"));
    LBLCTRL = r.texto(u"CTRLE");
    LBLNRCTRL->setText(r.texto(u"NR_CTRLE"));
    par(u"cMO", u"MOEDA_ORIGINAL", emTexto(LBLcMO), combo(CMBMOEDA_ORIGINAL));
    if (r.nulo(u"CFMO"))
        LBLCFMO->clear();
    else
        LBLCFMO->setText(texto::Taxa::doBanco(r.texto(u"CFMO"), texto::Arredondamento::MetadeParaCima)
                             .value_or(texto::Taxa())
                             .formatar());
    // A value not read shows as none in every place the value shows, not the
    // value of the posting shown before.
    const QString v = r.nulo(u"vRECEITA")
        ? QStringLiteral("0,00")
        : texto::Dinheiro::doBanco(r.texto(u"vRECEITA"), texto::Arredondamento::MetadeParaCima)
              .value_or(texto::Dinheiro())
              .formatar();
    TXTvValor->setText(v);
    TXTVALOR->setText(v);
    LBLvTOTAL->setText(v);
    LBLvLANCADO->setText(QStringLiteral("0,00"));
    LBLvPago->setText(QStringLiteral("0,00"));
    if (r.nulo(u"fOPFI")) {
        // Without a form there is no type either, nor the type code of another posting.
        LBLfOpfi.clear();
        LBLtOpfi.clear();
        CMBFORMA_OPFI->clear();
        CMBTIPO_OPFI->clear();
    } else {
        LBLfOpfi = r.texto(u"fOPFI");
        combo(CMBFORMA_OPFI)(r.texto(u"FORMA_OPFI"));
        par(u"tOPFI", u"TIPO_OPFI", emTexto(LBLtOpfi), combo(CMBTIPO_OPFI));
    }
    par(u"OPFI", u"OPERACAO_FINANCEIRA", emTexto(LBLOPFI), combo(CMBOPERACAO_FINANCEIRA));
    LBLTPAR = r.texto(u"Tpar");
    if (r.nulo(u"pOpfi")) {
        LBLpOPFI.clear();
        CMBPRAZO_OPFI->clear();
    } else {
        LBLpOPFI = r.texto(u"pOpfi");
        combo(CMBPRAZO_OPFI)(nomePrazo(LBLpOPFI));
    }
    MSKDT_VCTO->setText(r.nulo(u"DT_VCTO") ? kMascaraData : texto::FORMATAR_DATA_INVERTIDA(r.texto(u"DT_VCTO")));
}

} // namespace arv::lancamentos
