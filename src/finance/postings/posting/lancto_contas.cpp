// The posting screen's accounts: the movement account of the payment page with
// its bank details, and the current-account list that step 4220 picks from in
// place of a party.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/db/leitura.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"
#include "finance/postings/posting/lancto_interno.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace arv::lancamentos {

using namespace lancto_tela;

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBTIPO_CONTA_Click()
{
    if (CMBTIPO_CONTA->currentText() == u"CONTA CORRENTE")
        CARREGAR_CONTACORRENTE();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CARREGAR_CONTACORRENTE()
{
    // Its own tag, whichever handler asked for the list.
    guardar(QStringLiteral("F-0052-05093"), QStringLiteral("CARREGAR_CONTACORRENTE"), [this] {
        const qint32 sps = OPTCCATIVA->isChecked() ? 785 : OPTCCENCERRADA->isChecked() ? 786 : 0;
        preencher(CMBNOME_CONTA, contasBancarias(sps));
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBNOME_CONTA_Click()
{
    if (CMBNOME_CONTA->currentText().isEmpty())
        return;
    LBLcCTA = chaveEscolhida(CMBNOME_CONTA);
    exibirContaEscolhida();
    FRATELAPAG->show();
    LBLMDOCCONTA->setText(LBLOPFI == u"6" ? QStringLiteral("NR CHEQUE .:") : QStringLiteral("ORDPAG .:"));
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::EXIBIR_FRACONTA_CORRENTE()
{
    guardar(QStringLiteral("F-0052-05100"), QStringLiteral("EXIBIR_FRACONTA_CORRENTE"), [this] {
        if (const auto chave = db::chaveNumerica(LBLcCTA)) {
            if (const auto c = contaExibida(static_cast<qint32>(*chave))) {
                LBLNOMECTA_CORRENTE->setText(c->nomeConta);
                LBLAGENCIA->setText(c->agencia);
                LBLFANTASIABCO->setText(c->banco);
            } else {
                semContaViva();
            }
        }
        LBLMTARIFA_TED->hide();
        LBLTARIFA_TED->hide();
        FRACONTA_MOVIMENTO->hide();
        FRACONTA_MOVIMENTO_CORRENTE->show();
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::semContaViva()
{
    // An account deleted since the name list was filled chooses none: the account
    // shown before must not stand beside its key, and the save asks for one.
    LBLcCTA.clear();
    for (QLabel *l : {LBLNOMECTA_CORRENTE, LBLAGENCIA, LBLFANTASIABCO, LBLTARIFA_TED})
        l->clear();
    LBLVALOR.clear();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::escolherOutraConta()
{
    FRACONTA_MOVIMENTO_CORRENTE->hide();
    FRACONTA_MOVIMENTO->show();
    CMBNOME_CONTA->setCurrentIndex(-1);
    LBLcCTA.clear();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::AJUSTA_GRIDBANCARIA()
{
    using A = ui::Grade::Alinhamento;
    static constexpr ui::Grade::Cabecalho colunas[] = {{u"cCTA", 800, A::CentroCentro},
                                                       {u"CONTA", 1800, A::EsquerdaCentro},
                                                       {u"NOME DO TITULAR", 5500, A::EsquerdaCentro},
                                                       {u"AGENCIA", 1500, A::EsquerdaCentro},
                                                       {u"BANCO", 4000, A::EsquerdaCentro}};
    GRIDCONTA->definirCabecalhos(colunas);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CARREGAR_GRIDCONTACORRENTE()
{
    guardar(QStringLiteral("X-0706-00037"), QStringLiteral("CARREGAR_GRIDCONTACORRENTE "), [this] {
        guardar(QStringLiteral("X-0706-00038"), QStringLiteral("AJUSTA_GRIDBANCARIA"), [this] { AJUSTA_GRIDBANCARIA(); });
        const std::vector<QStringList> linhas =
            contasGrade(FRAGRID_CONTA->texto(), FRAGRID_CONTA->casamento(), OPTFISICA->isChecked());
        if (linhas.empty()) {
            ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM REGISTRO"), QString(), this);
            return;
        }
        GRIDCONTA->adicionarLinhas(linhas);
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MOSTRAR_CTABANCARIA()
{
    const auto chave = db::chaveNumerica(LBLcCTA);
    if (!chave)
        return;
    const auto c = contaComoParte(static_cast<qint32>(*chave));
    if (!c) {
        // An account deleted since the list was read chooses none: the bank of the
        // account chosen before must not stay the posting's party beside its key.
        LBLcCTA.clear();
        LBLCRS.clear();
        LBLRAZAO_SOCIAL->clear();
        return;
    }
    LBLcCTA = c->cCTA;
    LBLRAZAO_SOCIAL->setText(c->razaoSocial);
    LBLCRS = c->crsBanco;
    LBLIDtRS = QStringLiteral("8");
}

} // namespace arv::lancamentos
